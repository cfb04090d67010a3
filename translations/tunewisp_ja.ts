<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>フォントを検索</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>一行ずつ一緒に歌おう</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>同じ長さ</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>単語同期</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>テキストのみ</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>あなたのファイル</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>インストゥルメンタル: 表示する歌詞はありません</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>歌詞サービスを検索できませんでした: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>歌詞が見つかりません。別の言葉で試してください</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>現在: 自動で検出</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>現在: 歌詞なし（あなたの選択）</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>現在: あなたが選んだ歌詞</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>歌詞サービスが混雑しています: %1 に再検索します</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>アーティストと曲名</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>歌詞を検索</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>この曲に選択済み</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>この曲は歌詞なし</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>この歌詞を使う</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>歌詞を隠す</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>歌詞を隠します。%1 を押すか「tunewisp --show」を実行すると再表示します。</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>歌詞を隠します。デスクトップのショートカットを使うか「tunewisp --show」を実行すると再表示します。</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>歌詞を隠します。「tunewisp --show」を実行すると再表示します。</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>アルバムから</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>歌詞が同期されていません</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>歌詞がありません</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>歌詞を取得できません</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Tunewisp にプレーヤーへのアクセスを許可</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Tunewisp に %1 へのアクセスを許可</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>メニュー › 自動化の設定を開く…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 が開いていません</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>何かを再生すると歌詞が表示されます</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 は再生していません</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>音楽プレーヤーで再生してください</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>%1 で再生してください</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>歌詞を検索中…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>検索できるタイトルがありません</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>混雑中（%1 まで）</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>細字</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中太</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>やや太字</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>新しいキーを記録…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 はここではホットキーにできません。</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>%1 は別のプログラムが使っているため、%2 のままです。</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>このキーボードには %1 を打てるキーがありません。</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>%1 は別のプログラムが使っているため、ここでは効きません。</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
</context>
<context>
    <name>LookupError</name>
    <message>
        <source>HTTP %1 from %2</source>
        <translation>%2 から HTTP %1</translation>
    </message>
    <message>
        <source>%1 gave an answer that is not HTTP</source>
        <translation>%1 の応答が HTTP ではありません</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>%1 からの応答が大きすぎます</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>%1 に接続を拒否されました</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>ホスト %1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 が %2 秒以内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>ファイル名が UTF-8 ではありません</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダです</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダ %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>歌詞を選ぶ</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>この曲に選んだ歌詞を保存できませんでした（%1）。選択は Tunewisp を終了するまで有効です。</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>時刻が付いた行がまだありません</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>歌詞の選択画面を開けませんでした。理由はログにあります。</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>歌詞を .lrc として保存</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>LRC 歌詞 (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>ダイアログを開いている間に曲が変わったため、保存しませんでした。</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>歌詞を %1 として保存しました</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>歌詞を %1 として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>この曲には同期する歌詞がありません。同期済みの歌詞も普通の歌詞も、曲のテキストファイルもありません。</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>同期ウィンドウを開けませんでした。理由はログにあります。</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%2 行のうち %1 行にはまだ時刻がなく、ファイルに含まれません。残りを保存しますか?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>ウィンドウを開けませんでした。理由はログにあります。</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>歌詞を公開</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>間違った歌詞を報告</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>キャッシュした歌詞を消去</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>歌詞を同期</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>「%1」のタイムスタンプは保存されていません。閉じる前に保存しますか?</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>同期オフセット %1s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>同期オフセット %1s（この曲 %2s）</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>歌詞を選ぶ…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>歌詞を .lrc として保存…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>下部中央に移動</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>サイズをリセット</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>自動化の設定を開く…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Tunewisp を終了</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>歌詞を隠す</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>歌詞を表示</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1（開いていません）</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>任意のプレーヤー</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>リセット（現在 %1s）</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>この曲をリセット（現在 %1s）</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>歌詞を早める (%1s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>歌詞を遅らせる (%1s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>この曲を早める (%1s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>この曲を遅らせる (%1s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>歌詞を同期…</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>この歌詞を公開…</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>間違った歌詞を報告</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>環境設定…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp には音楽プレーヤーを操作する許可がありません。システム設定 › プライバシーとセキュリティ › オートメーションで許可してください。</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>環境設定を開けませんでした。理由はログにあります。</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>クリックスルー</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>カラオケ表示</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>ビートビジュアライザー</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Romanization</source>
        <translation>ローマ字表記</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>同期オフセット</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>幅と高さ</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>幅のみ</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>高さのみ</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>アルバムの色</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>すりガラス</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>各行の下</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>歌詞の代わりに</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>歌詞サービス</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>歌詞フォルダ</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>次の行</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>2 行目</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>反応時間</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>パネルの色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>歌った部分</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>これから歌う部分</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>縁取り</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>縁取りの色</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>歌詞の表示/非表示</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>パネルを再びクリックできるようにするには、次を実行します: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>クリックが歌詞を通り抜けるようになりました</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>この曲のオフセットを保存できませんでした（%1）。Tunewisp を終了するまで有効です。</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>歌詞の表示/非表示</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Tunewisp 環境設定</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>歌詞フォルダを選ぶ</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>Tunewisp 標準（%1）</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>There were no cached lyrics to clear.</source>
        <translation>消去するキャッシュはありませんでした。</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>キャッシュした歌詞のファイルを 1 個消去しました（%1）。</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>キャッシュした歌詞のファイルを %1 個消去しました（%2）。</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>一部は消去できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1 が設定されているため、その間は歌詞を %2 から取得します。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>消去中…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>新しいキーを押してください…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>デスクトップが設定</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>このショートカットはデスクトップが提供しています。デスクトップの設定で変更してください。</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>ここにはグローバルホットキーがありません。デスクトップの設定で「tunewisp --toggle」を好きなキーに割り当ててください。</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Escape でキーはそのままです。</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Ctrl、Alt、Super のいずれかと一緒に押してください。</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>これは %1 のようなウェブアドレスではありません。</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>アドレスにユーザー名、パスワード、クエリ（?…）、フラグメント（#…）は含められません。</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>https:// のアドレスと、このコンピューターへの http://（localhost、127.0.0.1）だけが使えます。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>この歌詞は、この曲を再生するすべての人のために、曲名・アーティスト・アルバム・長さで歌詞サービスに登録されます。プレーヤーの情報が間違っている場合は修正してください。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>同期歌詞</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>テキストのみの歌詞</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>この歌詞のどこが間違っていますか？</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>別の曲の歌詞、タイミング、歌詞の誤り…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>報告は歌詞サービスの編集者が確認します。それまでは「歌詞を選ぶ…」でこの曲に別の歌詞を選べます。</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>公開しました。ありがとうございます！この曲を再生する人は誰でも %1 でこの歌詞を見つけられます。</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>報告しました。ありがとうございます！%1 にこの歌詞が間違っていることが伝わりました。</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>公開できませんでした: %1 が歌詞を受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>報告できませんでした: %1 が報告を受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>公開できませんでした: 答えを送る前に %1 のチャレンジの期限が切れました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>報告できませんでした: 答えを送る前に %1 のチャレンジの期限が切れました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>キャンセルしました: 何も送信していません。</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>公開できませんでした: %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>報告できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 が混雑しています: %2 まで待ってから続けます</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>この歌詞を %1 に公開しますか？</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>この歌詞を間違いとして %1 に報告しますか？</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>%1 にチャレンジを要求しています…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>%1 が求めるプルーフ・オブ・ワークを計算しています（約 %2 百万ハッシュ）…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>%1 に歌詞を送信しています…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>%1 に報告を送信しています…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>曲名を入力してください。</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>アーティストを入力してください。</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>曲の長さを 3:32 のように、または秒数で入力してください。</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>この歌詞には公開する言葉がありません。</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>この歌詞には公開するタイミング付きの行がありません。</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>%1 に始まる行が、曲の終わり（%2）より後にあります。長さを確認してください。</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>%2 のレコード %1 の歌詞</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>「%1」は再生されていません。タイムスタンプは残してあります。続けるにはもう一度再生するか、保存してください。</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>今は「%1」が再生されています。「%2」のタイムスタンプは残してあります。続けるにはもう一度再生するか、保存してください。</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>%1 として保存しました。</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>すべての行に時刻が付きました。保存するか、BackSpace キーでタイムスタンプを取り消してください。</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>各行が始まったらスペースキーを押してください: %2 行のうち %1 行に時刻が付いています。</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>反応時間: %1 秒</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>このプレーヤーはシークできません。タイムスタンプを取り消しても曲は戻りません。</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>行に時刻を付ける</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>間奏を付ける</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>ここから再生</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0.1 秒</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>0.1 秒早く</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0.1 秒</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>0.1 秒遅く</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>スペース: 時刻を付ける · BackSpace: 取り消す · G: 間奏 · ↑ ↓: 選択 · ← →: 微調整 · Enter: その行から再生</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>各タイムスタンプから差し引かれます。行が始まってからキーを押すまでの時間です</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>反応時間を短く</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>反応時間を長く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
</context>
</TS>
