<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>搜索字体</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>一行一行跟着唱</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>时长相同</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>逐字同步</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>纯音乐</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>你的文件</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>纯音乐：没有可显示的歌词</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>无法搜索歌词服务：%1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>未找到歌词：请尝试其他关键词</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>当前：自动查找</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>当前：无歌词（你的选择）</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>当前：你选择的歌词</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>歌词服务繁忙：将于 %1 重新搜索</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>艺人和歌名</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>搜索歌词</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>已为本曲选择</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>本曲不显示歌词</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>使用这份歌词</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>隐藏歌词</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>隐藏歌词。按 %1 或运行“tunewisp --show”可重新显示。</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>隐藏歌词。使用桌面的快捷键或运行“tunewisp --show”可重新显示。</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>隐藏歌词。运行“tunewisp --show”可重新显示。</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>取自专辑</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>歌词未同步</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>纯音乐</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>无歌词</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>无法获取歌词</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>请允许 Tunewisp 访问音乐播放器</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>请允许 Tunewisp 访问 %1</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>菜单 › 打开自动化设置…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 未打开</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>开始播放后即显示歌词</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 未在播放</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>请在音乐播放器中开始播放</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>请在 %1 中开始播放</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>正在查找歌词…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>没有可查找的标题</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>服务繁忙（至 %1）</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>细体</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>半粗体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>录制新按键…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 在此无法用作快捷键。</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>%1 已被其他程序占用，因此保留 %2。</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>此键盘上没有能输入 %1 的键。</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>%1 已被其他程序占用，在此不起作用。</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
</context>
<context>
    <name>LookupError</name>
    <message>
        <source>HTTP %1 from %2</source>
        <translation>来自 %2 的 HTTP %1</translation>
    </message>
    <message>
        <source>%1 gave an answer that is not HTTP</source>
        <translation>%1 的回应不是 HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>来自 %1 的回应过大</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>%1 拒绝了连接</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>找不到主机 %1</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 在 %2 秒内没有回应</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>文件名不是 UTF-8</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>选择歌词</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>无法保存为这首歌选择的歌词（%1）：该选择只在 Tunewisp 退出前有效。</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>还没有任何一行带有时间</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>无法打开歌词选择窗口。原因已记录在日志中。</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>将歌词另存为 .lrc</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>LRC 歌词 (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>对话框打开期间歌曲已切换，因此未保存任何内容。</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>歌词已保存为 %1</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>无法将歌词保存为 %1：%2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>这首歌没有可同步的歌词：没有同步歌词、普通歌词，也没有它自己的文本文件。</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>无法打开同步窗口。原因已记录在日志中。</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%2 行中有 %1 行还没有时间，不会写入文件。要保存其余的行吗？</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>无法打开窗口。原因已记录在日志中。</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>发布歌词</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>报告错误歌词</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>清除缓存的歌词</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>同步歌词</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>“%1”的时间标记尚未保存。关闭前要保存吗？</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>同步偏移 %1s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>同步偏移 %1s（本曲 %2s）</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>选择歌词…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>将歌词另存为 .lrc…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>移至底部中央</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>重置大小</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>打开自动化设置…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>退出 Tunewisp</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>隐藏歌词</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>显示歌词</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1（未打开）</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>任意播放器</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>重置（当前 %1s）</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>重置本曲（当前 %1s）</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>歌词提前 (%1s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>歌词延后 (%1s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>本曲提前 (%1s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>本曲延后 (%1s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>同步歌词…</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>发布这份歌词…</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>报告错误歌词</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好设置…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp 无权控制音乐播放器。请在“系统设置 › 隐私与安全性 › 自动化”中允许。</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>无法打开偏好设置。原因见日志。</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>点击穿透</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>卡拉 OK 高亮</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>节拍可视化</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Romanization</source>
        <translation>罗马化</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>同步偏移</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>随窗口缩放</translation>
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
        <translation>宽度和高度</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>仅宽度</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>仅高度</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>专辑颜色</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>磨砂玻璃</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>每行下方</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>替换歌词</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>歌词服务</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>歌词文件夹</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>下一行</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>反应时间</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>面板颜色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>已唱文字</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>待唱文字</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>描边颜色</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>显示或隐藏歌词</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>要重新点击面板，请运行：%1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>点击现在会穿透歌词</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>无法保存这首歌的偏移（%1）：它只在 Tunewisp 退出前有效。</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>显示或隐藏歌词</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Tunewisp 偏好设置</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>选择歌词文件夹</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>Tunewisp 默认（%1）</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 像素</translation>
    </message>
    <message>
        <source>There were no cached lyrics to clear.</source>
        <translation>没有可清除的缓存歌词。</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>已清除 1 个缓存歌词文件（%1）。</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>已清除 %1 个缓存歌词文件（%2）。</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>部分文件无法删除：%1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>已设置 %1，在此期间歌词来自 %2。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>正在清除…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>请按下新的按键…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>由桌面设置</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>此快捷键由桌面提供：请在桌面设置中更改。</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>此处没有全局快捷键：请在桌面设置中将“tunewisp --toggle”绑定到自定义按键。</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>按 Escape 保持原按键。</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>请同时按住 Ctrl、Alt 或 Super。</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>这不是像 %1 那样的网址。</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>地址不能包含用户名、密码、查询（?…）或片段（#…）。</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>只接受 https:// 地址，以及指向本机的 http://（localhost、127.0.0.1）。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>这份歌词将以标题、艺人、专辑和时长登记到歌词服务，供所有播放这首歌的人使用：如果播放器给出的信息有误，请更正。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>艺人</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>专辑</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>同步歌词</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>纯文本歌词</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>这份歌词有什么问题？</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>别的歌的歌词、时间轴、文字错误…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>歌词服务的编辑会查看报告。在此之前，可以用“选择歌词…”为这首歌换用其他歌词。</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>已发布：谢谢！现在所有播放这首歌的人都能在 %1 找到这份歌词。</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>已报告：谢谢！%1 现在知道这份歌词有误了。</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>未发布：%1 拒绝了这份歌词：%2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>未报告：%1 拒绝了这份报告：%2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>未发布：在答案发送之前，%1 的验证题已过期。请重试。</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>未报告：在答案发送之前，%1 的验证题已过期。请重试。</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>已取消：没有发送任何内容。</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>未发布：%1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>未报告：%1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 繁忙：等到 %2 后继续</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>将这份歌词发布到 %1？</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>向 %1 报告这份歌词有误？</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>正在向 %1 请求验证题…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>正在计算 %1 要求的工作量证明（约 %2 百万次哈希）…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>正在将歌词发送到 %1…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>正在将报告发送到 %1…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>请填写歌曲标题。</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>请填写艺人。</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>请填写歌曲时长，例如 3:32，或以秒为单位。</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>这份歌词没有可发布的文字。</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>这份歌词没有可发布的带时间的行。</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>有一行从 %1 开始，晚于歌曲结束的 %2：请检查时长。</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>%2 上记录 %1 的歌词</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>“%1”没有在播放。你的时间标记已保留：再次播放它即可继续，或者保存它们。</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>现在正在播放“%1”。你为“%2”做的时间标记已保留：再次播放它即可继续，或者保存它们。</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>已保存为 %1。</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>每一行都有了时间：保存它们，或者按退格键撤回时间标记。</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>每行开始时按空格键：%2 行中已有 %1 行带有时间。</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>反应时间：%1 秒</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>此播放器无法跳转：撤回时间标记不会让歌曲倒回。</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>标记此行</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>标记间奏</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>从这里播放</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0.1 秒</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>提前十分之一秒</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0.1 秒</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>推迟十分之一秒</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>空格：标记 · 退格：撤回 · G：标记间奏 · ↑ ↓：选择 · ← →：微调 · 回车：从该行播放</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>从每个时间标记中减去：一行开始后你按键所需的时间</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>缩短反应时间</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>延长反应时间</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
</context>
</TS>
