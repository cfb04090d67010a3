<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>글꼴 검색</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>한 줄씩 함께 불러요</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>같은 길이</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>단어 단위 싱크</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>싱크</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>텍스트만</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주곡</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>내 파일</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>연주곡: 표시할 가사가 없습니다</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>가사 서비스를 검색할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>가사를 찾을 수 없습니다. 다른 단어로 검색해 보세요</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>현재: 자동으로 찾음</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>현재: 가사 없음(직접 선택)</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>현재: 직접 고른 가사</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>가사 서비스가 혼잡합니다: %1에 다시 검색합니다</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>아티스트와 제목</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>가사 검색</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>이 곡에 선택됨</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>이 곡은 가사 없음</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>이 가사 사용</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>가사 숨기기</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>가사를 숨깁니다. %1 키를 누르거나 “tunewisp --show”를 실행하면 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>가사를 숨깁니다. 데스크톱의 단축키를 누르거나 “tunewisp --show”를 실행하면 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>가사를 숨깁니다. “tunewisp --show”를 실행하면 다시 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>앨범에서</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>가사가 동기화되지 않음</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주곡</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>가사 없음</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>가사를 불러올 수 없음</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Tunewisp가 음악 플레이어를 볼 수 있게 허용하세요</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Tunewisp가 %1을(를) 볼 수 있게 허용하세요</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>메뉴 › 자동화 설정 열기…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1이(가) 열려 있지 않음</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>재생을 시작하면 가사가 표시됩니다</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1에서 재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>음악 플레이어에서 재생을 누르세요</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>%1에서 재생을 누르세요</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>가사 찾는 중…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>검색할 제목이 없음</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>서비스 혼잡 (%1까지)</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>가늘게</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>약간 굵게</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>새 키 기록…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1은(는) 여기서 단축키로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>다른 프로그램이 %1을(를) 쓰고 있어 %2(으)로 유지됩니다.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>이 키보드에는 %1을(를) 입력하는 키가 없습니다.</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>다른 프로그램이 %1을(를) 쓰고 있어 여기서는 동작하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
</context>
<context>
    <name>LookupError</name>
    <message>
        <source>HTTP %1 from %2</source>
        <translation>%2에서 HTTP %1</translation>
    </message>
    <message>
        <source>%1 gave an answer that is not HTTP</source>
        <translation>%1의 응답이 HTTP가 아닙니다</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>%1의 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>%1에서 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>호스트 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1이(가) %2초 안에 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>파일 이름이 UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>가사 선택</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>이 곡에 고른 가사를 저장하지 못했습니다(%1). 선택은 Tunewisp를 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>아직 시간이 정해진 줄이 없습니다</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>가사 선택 창을 열 수 없습니다. 이유는 로그에 있습니다.</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>가사를 .lrc로 저장</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>LRC 가사 (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>대화 상자가 열려 있는 동안 곡이 바뀌어 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1” 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>가사를 %1(으)로 저장했습니다</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>가사를 %1(으)로 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>이 곡에는 동기화할 가사가 없습니다. 동기화된 가사도, 일반 가사도, 곡의 텍스트 파일도 없습니다.</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>동기화 창을 열 수 없습니다. 이유는 로그에 있습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%2줄 중 %1줄은 아직 시간이 없어 파일에서 빠집니다. 나머지를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>창을 열 수 없습니다. 이유는 로그에 있습니다.</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>가사 게시</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>잘못된 가사 신고</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>캐시된 가사 지우기</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>가사 동기화</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>“%1”의 타임스탬프가 저장되지 않았습니다. 닫기 전에 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>싱크 오프셋 %1s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>싱크 오프셋 %1s (이 곡 %2s)</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>가사 선택…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>가사를 .lrc로 저장…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>아래쪽 가운데로 이동</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>크기 초기화</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>자동화 설정 열기…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Tunewisp 종료</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>가사 숨기기</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>가사 표시</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1 (열려 있지 않음)</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>모든 플레이어</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>초기화 (현재 %1s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>이 곡 초기화 (현재 %1s)</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>가사 더 일찍 표시 (%1s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>가사 더 늦게 표시 (%1s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>이 곡 더 일찍 (%1s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>이 곡 더 늦게 (%1s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>가사 동기화…</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>이 가사 게시…</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>잘못된 가사 신고</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>환경설정…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp에 음악 플레이어를 제어할 권한이 없습니다. 시스템 설정 › 개인정보 보호 및 보안 › 자동화에서 허용하십시오.</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>환경설정을 열 수 없습니다. 이유는 로그에 있습니다.</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>클릭 통과</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>노래방 하이라이트</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>비트 시각화</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조절</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Romanization</source>
        <translation>로마자 표기</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>싱크 오프셋</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>창 크기에 맞춤</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>너비와 높이</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>너비만</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>높이만</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>앨범 색상</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>반투명 유리</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>각 줄 아래에</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>가사 대신</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>가사 서비스</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>가사 폴더</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>다음 줄</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>두 번째 줄</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>반응 시간</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>패널 색상</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>굵기</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>부른 부분</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>부를 부분</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>외곽선</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>외곽선 색상</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>가사 표시/숨기기</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>패널을 다시 클릭하려면 다음을 실행하세요: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>이제 클릭이 가사를 통과합니다</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>이 곡의 오프셋을 저장하지 못했습니다(%1). Tunewisp를 종료할 때까지만 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>가사 표시/숨기기</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Tunewisp 환경설정</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>가사 폴더 선택</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>Tunewisp 기본 (%1)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1px</translation>
    </message>
    <message>
        <source>There were no cached lyrics to clear.</source>
        <translation>지울 캐시된 가사가 없었습니다.</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>캐시된 가사 파일 1개를 지웠습니다 (%1).</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>캐시된 가사 파일 %1개를 지웠습니다 (%2).</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>일부는 지울 수 없었습니다: %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1이(가) 설정되어 있어 그동안 가사는 %2에서 가져옵니다.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>지우는 중…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>새 키를 누르세요…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>데스크톱이 설정</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>이 단축키는 데스크톱이 제공합니다. 데스크톱 설정에서 바꾸세요.</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>여기에는 전역 단축키가 없습니다. 데스크톱 설정에서 “tunewisp --toggle”을 원하는 키에 지정하세요.</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Escape를 누르면 키가 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Ctrl, Alt 또는 Super와 함께 누르세요.</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>%1 같은 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>주소에는 사용자 이름, 비밀번호, 쿼리(?…), 프래그먼트(#…)를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>https:// 주소와 이 컴퓨터로의 http://(localhost, 127.0.0.1)만 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>이 가사는 이 곡을 재생하는 모든 사람을 위해 제목, 아티스트, 앨범, 길이로 가사 서비스에 등록됩니다. 플레이어의 정보가 틀렸다면 고쳐 주세요.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>싱크 가사</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>텍스트 가사</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>이 가사의 무엇이 잘못되었나요?</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>다른 곡의 가사, 타이밍, 가사의 오류…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>신고는 가사 서비스의 편집자가 확인합니다. 그동안 ‘가사 선택…’으로 이 곡에 다른 가사를 고를 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>게시했습니다. 감사합니다! 이제 이 곡을 재생하는 누구나 %1에서 이 가사를 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>신고했습니다. 감사합니다! 이제 %1에서 이 가사가 잘못된 것을 압니다.</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>게시하지 못했습니다: %1에서 가사를 거부했습니다: %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>신고하지 못했습니다: %1에서 신고를 거부했습니다: %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>게시하지 못했습니다: 답을 보내기 전에 %1의 챌린지가 만료되었습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>신고하지 못했습니다: 답을 보내기 전에 %1의 챌린지가 만료되었습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>취소했습니다: 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>게시하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>신고하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1이(가) 혼잡합니다: %2까지 기다린 뒤 계속합니다</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>이 가사를 %1에 게시할까요?</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>이 가사를 잘못된 가사로 %1에 신고할까요?</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>%1에 챌린지를 요청하는 중…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>%1에서 요구하는 작업 증명을 계산하는 중(약 %2백만 해시)…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>%1에 가사를 보내는 중…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>%1에 신고를 보내는 중…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>곡 제목을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>아티스트를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>곡 길이를 3:32처럼, 또는 초 단위로 입력해 주세요.</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>이 가사에는 게시할 단어가 없습니다.</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>이 가사에는 게시할 시간이 지정된 줄이 없습니다.</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>%1에 시작하는 줄이 곡의 끝(%2)보다 뒤에 있습니다. 길이를 확인해 주세요.</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>%2의 레코드 %1 가사</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>“%1”이(가) 재생되고 있지 않습니다. 타임스탬프는 그대로 있습니다. 계속하려면 다시 재생하거나 저장하세요.</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>지금 “%1”이(가) 재생 중입니다. “%2”의 타임스탬프는 그대로 있습니다. 계속하려면 다시 재생하거나 저장하세요.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>%1(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>모든 줄에 시간이 정해졌습니다. 저장하거나 Backspace로 타임스탬프를 되돌리세요.</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>각 줄이 시작될 때 스페이스 키를 누르세요. %2줄 중 %1줄에 시간이 정해졌습니다.</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>반응 시간: %1초</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>이 플레이어는 탐색할 수 없습니다. 타임스탬프를 되돌려도 곡이 뒤로 가지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>줄에 시간 찍기</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>간주 표시</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>여기서부터 재생</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0.1초</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>0.1초 빠르게</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0.1초</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>0.1초 늦게</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>스페이스: 시간 찍기 · Backspace: 되돌리기 · G: 간주 표시 · ↑ ↓: 선택 · ← →: 미세 조정 · Enter: 그 줄부터 재생</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>각 타임스탬프에서 뺍니다. 줄이 시작된 뒤 키를 누르기까지 걸리는 시간입니다</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>반응 시간 줄이기</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>반응 시간 늘리기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
</context>
</TS>
