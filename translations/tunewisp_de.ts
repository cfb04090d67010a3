<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>Um den Liedtext wieder anklicken zu können, führen Sie aus: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>Klicks gehen jetzt durch den Liedtext hindurch</translation>
    </message>
    <message>
        <source>The music player refused to answer Tunewisp over the session bus.

When Tunewisp runs in a sandbox such as Flatpak, allow it to talk to the player, for example with:

%1</source>
        <translation>Der Musikplayer hat Tunewisp über den Sitzungsbus die Antwort verweigert.

Wenn Tunewisp in einer Sandbox wie Flatpak läuft, erlauben Sie ihm, mit dem Player zu sprechen, zum Beispiel mit:

%1</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics. Press Alt+Super+L or use the tray icon to bring them back.</source>
        <translation>Liedtext ausblenden. Mit Alt+Super+L oder über das Symbol im Systembereich wieder einblenden.</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Liedtext ausblenden</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>Liedtext nicht synchronisiert</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Kein Liedtext</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>Liedtext nicht erreichbar</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Tunewisp Zugriff auf den Musikplayer geben</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Tunewisp Zugriff auf %1 geben</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>Menü › Automatisierungseinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>Der Liedtext erscheint, sobald etwas spielt</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 spielt gerade nichts</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>Starten Sie die Wiedergabe im Musikplayer</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>Starten Sie die Wiedergabe in %1</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>Liedtext wird gesucht …</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>Zeitversatz %1 s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>Zeitversatz %1 s (dieses Lied %2 s)</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or hide the lyrics</source>
        <translation>Liedtext ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Scale with Window</source>
        <translation>Mit dem Fenster skalieren</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>Albumfarben</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Milchglas</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Breite und Höhe</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>Nur Breite</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>Nur Höhe</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (+0.25s)</source>
        <translation>Liedtext früher zeigen (+0.25 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (−0.25s)</source>
        <translation>Liedtext später zeigen (−0.25 s)</translation>
    </message>
    <message>
        <source>This Song Earlier (+0.1s)</source>
        <translation>Dieses Lied früher (+0.1 s)</translation>
    </message>
    <message>
        <source>This Song Later (−0.1s)</source>
        <translation>Dieses Lied später (−0.1 s)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1 (nicht geöffnet)</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>Beliebiger Player</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Liedtext ausblenden</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Liedtext einblenden</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>Karaoke-Markierung</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>Beat-Visualisierung</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>Zeitversatz</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>Unten mittig platzieren</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>Automatisierungseinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Tunewisp beenden</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>Zurücksetzen (jetzt %1 s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>Dieses Lied zurücksetzen (jetzt %1 s)</translation>
    </message>
</context>
</TS>
