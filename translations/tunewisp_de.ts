<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>Schriften suchen</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>Sing mit, Zeile für Zeile</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>gleich lang</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>Wortgenau synchronisiert</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Ihre Datei</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>Instrumental: keine Worte zum Anzeigen</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>Der Liedtextdienst konnte nicht durchsucht werden: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>Kein Liedtext gefunden: versuchen Sie andere Wörter</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>Jetzt: automatisch gefunden</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>Jetzt: kein Liedtext (Ihre Wahl)</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>Jetzt: von Ihnen gewählter Liedtext</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>Der Liedtextdienst ist ausgelastet: neue Suche um %1</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>Künstler und Titel</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>Liedtext suchen</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>Für dieses Lied gewählt</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>Kein Liedtext für dieses Lied</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>Diesen Liedtext verwenden</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>Liedtext ausblenden</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>Liedtext ausblenden. Mit %1 oder dem Befehl „tunewisp --show“ wieder einblenden.</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>Liedtext ausblenden. Mit dem Tastenkürzel Ihrer Arbeitsumgebung oder dem Befehl „tunewisp --show“ wieder einblenden.</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>Liedtext ausblenden. Mit dem Befehl „tunewisp --show“ wieder einblenden.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>Vom Album</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>Liedtext nicht synchron</translation>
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
    <message>
        <source>No title to look up</source>
        <translation>Kein Titel zum Nachschlagen</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>Dienst belegt (%1)</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>Neue Tasten aufnehmen …</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 kann hier kein Tastenkürzel sein.</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>Ein anderes Programm belegt %1, daher bleibt %2.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Keine Taste dieser Tastatur erzeugt %1.</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>Ein anderes Programm belegt %1, daher wirkt es hier nicht.</translation>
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
    <name>LookupError</name>
    <message>
        <source>HTTP %1 from %2</source>
        <translation>HTTP %1 von %2</translation>
    </message>
    <message>
        <source>%1 gave an answer that is not HTTP</source>
        <translation>%1 antwortete nicht mit HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>die Antwort von %1 ist zu groß</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>Verbindung von %1 abgelehnt</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>Rechner %1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 antwortete nicht innerhalb von %2 s</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>der Dateiname ist kein UTF-8</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>Liedtext wählen</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>Der für dieses Lied gewählte Liedtext konnte nicht gespeichert werden (%1): Die Wahl gilt nur, bis Tunewisp beendet wird.</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>noch keine Zeile hat eine Zeit</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>Die Liedtextauswahl konnte nicht geöffnet werden. Der Grund steht im Protokoll.</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>Liedtext als .lrc speichern</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>LRC-Liedtexte (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>Das Lied hat gewechselt, während der Dialog offen war; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>Liedtext gespeichert als %1</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>Der Liedtext konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>Dieses Lied hat keinen Liedtext zum Synchronisieren: weder synchronen noch einfachen Text und keine eigene Textdatei.</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>Das Synchronisierfenster konnte nicht geöffnet werden. Der Grund steht im Protokoll.</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%1 von %2 Zeilen haben noch keine Zeit und fehlen in der Datei. Die übrigen speichern?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>Das Fenster konnte nicht geöffnet werden. Der Grund steht im Protokoll.</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>Liedtext veröffentlichen</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Falschen Liedtext melden</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>Zwischengespeicherte Liedtexte löschen</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>Liedtext synchronisieren</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>Ihre Zeitmarken für „%1“ sind nicht gespeichert. Vor dem Schließen speichern?</translation>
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
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>Liedtext wählen …</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>Liedtext als .lrc speichern …</translation>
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
        <source>Hide Lyrics</source>
        <translation>Liedtext ausblenden</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Liedtext einblenden</translation>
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
        <source>Reset (now %1s)</source>
        <translation>Zurücksetzen (jetzt %1 s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>Dieses Lied zurücksetzen (jetzt %1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>Liedtext früher zeigen (%1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>Liedtext später zeigen (%1 s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>Dieses Lied früher (%1 s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>Dieses Lied später (%1 s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>Liedtext synchronisieren …</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>Diesen Liedtext veröffentlichen …</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Falschen Liedtext melden</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp darf den Musikplayer nicht steuern. Erlauben Sie es unter Systemeinstellungen › Datenschutz &amp; Sicherheit › Automation.</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>Die Einstellungen ließen sich nicht öffnen. Der Grund steht im Protokoll.</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>Player</translation>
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
        <source>Romanization</source>
        <translation>Umschrift</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>Zeitversatz</translation>
    </message>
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
        <source>Album Colors</source>
        <translation>Albumfarben</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Milchglas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>Unter jeder Zeile</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>Anstelle des Liedtexts</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>Liedtext-Dienst</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>Liedtext-Ordner</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Zweite Zeile</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>Leistenfarbe</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>Gesungener Text</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>Noch zu singen</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Liedtext ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>Um den Liedtext wieder anklicken zu können, führen Sie aus: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>Klicks gehen jetzt durch den Liedtext hindurch</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>Der Versatz dieses Lieds konnte nicht gespeichert werden (%1): Er gilt nur, bis Tunewisp beendet wird.</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Liedtext ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Tunewisp-Einstellungen</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>Liedtext-Ordner wählen</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>Tunewisps eigene (%1)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>There were no cached lyrics to clear.</source>
        <translation>Es gab keine zwischengespeicherten Liedtexte.</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>1 Datei zwischengespeicherter Liedtexte gelöscht (%1).</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>%1 Dateien zwischengespeicherter Liedtexte gelöscht (%2).</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>Einige ließen sich nicht löschen: %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1 ist gesetzt, daher kommen die Liedtexte solange von %2.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>Neue Tasten drücken …</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>Von Ihrer Arbeitsumgebung festgelegt</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>Ihre Arbeitsumgebung stellt dieses Tastenkürzel bereit: Ändern Sie es in deren Einstellungen.</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>Hier gibt es kein globales Tastenkürzel: Legen Sie „tunewisp --toggle“ in den Einstellungen der Arbeitsumgebung auf eigene Tasten.</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Escape lässt die Tasten, wie sie sind.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Halten Sie Strg, Alt oder Super mit der Taste.</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>Das ist keine Webadresse wie %1.</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>Die Adresse darf keinen Benutzernamen, kein Passwort, keine Abfrage (?…) und kein Fragment (#…) enthalten.</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>Nur https://-Adressen werden angenommen, und http:// zu diesem Rechner (localhost, 127.0.0.1).</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtexte</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>Dieser Liedtext geht an den Liedtextdienst, für alle, die dieses Lied abspielen, abgelegt unter Titel, Künstler, Album und Länge: Korrigieren Sie diese, wo Ihr Player sie falsch angibt.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>Synchronisierter Liedtext</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>Liedtext ohne Zeiten</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>Was stimmt an diesem Liedtext nicht?</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>Liedtext eines anderen Lieds, die Zeiten, Fehler im Text …</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>Die Redaktion des Liedtextdienstes liest die Meldungen. Bis dahin gibt „Liedtext wählen …“ diesem Lied einen anderen Liedtext.</translation>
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
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>Veröffentlicht: Danke! Alle, die dieses Lied abspielen, finden diesen Liedtext jetzt bei %1.</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>Gemeldet: Danke! %1 weiß jetzt, dass dieser Liedtext falsch ist.</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>Nicht veröffentlicht: %1 hat den Liedtext abgelehnt: %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>Nicht gemeldet: %1 hat die Meldung abgelehnt: %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Nicht veröffentlicht: Die Aufgabe von %1 ist abgelaufen, bevor ihre Lösung gesendet werden konnte. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Nicht gemeldet: Die Aufgabe von %1 ist abgelaufen, bevor ihre Lösung gesendet werden konnte. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Abgebrochen: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>Nicht veröffentlicht: %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>Nicht gemeldet: %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 ist ausgelastet: Warten bis %2, dann geht es weiter</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>Diesen Liedtext bei %1 veröffentlichen?</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>Diesen Liedtext bei %1 als falsch melden?</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>%1 wird um eine Aufgabe gebeten …</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>Der Arbeitsnachweis für %1 wird berechnet (etwa %2 Millionen Hashes) …</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>Liedtext wird an %1 gesendet …</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>Meldung wird an %1 gesendet …</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>Geben Sie den Titel des Lieds an.</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>Geben Sie den Künstler des Lieds an.</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>Geben Sie die Länge des Lieds an, etwa 3:32, oder in Sekunden.</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>Dieser Liedtext hat keine Wörter zum Veröffentlichen.</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>Dieser Liedtext hat keine Zeilen mit Zeiten zum Veröffentlichen.</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>Eine Zeile beginnt bei %1, nach dem Ende des Lieds bei %2: Prüfen Sie die Länge.</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>Der Liedtext von Eintrag %1 bei %2</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>„%1“ wird nicht abgespielt. Ihre Zeitmarken bleiben erhalten: Spielen Sie es wieder ab, um weiterzumachen, oder speichern Sie sie.</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>Jetzt läuft „%1“. Ihre Zeitmarken für „%2“ bleiben erhalten: Spielen Sie es wieder ab, um weiterzumachen, oder speichern Sie sie.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>Jede Zeile hat ihre Zeit: Speichern Sie sie, oder nehmen Sie Zeitmarken mit der Rücktaste zurück.</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>Drücken Sie die Leertaste, sobald eine Zeile beginnt: %1 von %2 Zeilen haben ihre Zeit.</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>Reaktionszeit: %1 s</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>Dieser Player kann nicht springen: Eine zurückgenommene Zeitmarke führt nicht im Lied zurück.</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>Zeile markieren</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>Pause markieren</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Ab hier abspielen</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0,1 s</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>Eine Zehntelsekunde früher</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0,1 s</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>Eine Zehntelsekunde später</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>Leertaste markiert · Rücktaste nimmt zurück · G markiert eine Pause · ↑ ↓ wählen · ← → verschieben · Eingabe spielt ab der Zeile</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>Wird von jeder Zeitmarke abgezogen: wie lange nach dem Beginn einer Zeile Sie tippen</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>Kürzere Reaktionszeit</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>Längere Reaktionszeit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
</context>
</TS>
