<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>Rechercher une police</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>Chantez, ligne après ligne</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>même durée</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>Synchronisées au mot</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisées</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Texte seul</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Votre fichier</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>Instrumental : aucune parole à afficher</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>Impossible de chercher dans le service de paroles : %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>Aucune parole trouvée : essayez d’autres mots</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>Actuellement : trouvées automatiquement</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>Actuellement : pas de paroles (votre choix)</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>Actuellement : les paroles choisies</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>Le service de paroles est occupé : nouvelle recherche à %1</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>Artiste et titre</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>Chercher des paroles</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>Choisies pour ce morceau</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>Pas de paroles pour ce morceau</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>Utiliser ces paroles</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>Masquer les paroles</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>Masquer les paroles. Appuyez sur %1 ou lancez « tunewisp --show » pour les réafficher.</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>Masquer les paroles. Utilisez le raccourci de votre bureau ou lancez « tunewisp --show » pour les réafficher.</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>Masquer les paroles. Lancez « tunewisp --show » pour les réafficher.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>De l’album</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>Paroles non synchronisées</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Pas de paroles</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>Paroles hors ligne</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Autorisez Tunewisp à voir votre lecteur</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Autorisez Tunewisp à voir %1</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>Menu › Ouvrir les réglages d’automatisation…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Aucune lecture en cours</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 n’est pas ouvert</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>Les paroles s’affichent dès que la musique démarre</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 ne joue rien</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>Lancez la lecture dans votre lecteur</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>Lancez la lecture dans %1</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>Recherche des paroles…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>Aucun titre à rechercher</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>Service occupé (%1)</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>Maigre</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>Demi-gras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>Enregistrer d’autres touches…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 ne peut pas servir de raccourci ici.</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>Un autre programme tient %1 : %2 reste.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Aucune touche de ce clavier ne produit %1.</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>Un autre programme tient %1 : il ne fait rien ici.</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
</context>
<context>
    <name>LookupError</name>
    <message>
        <source>HTTP %1 from %2</source>
        <translation>HTTP %1 de %2</translation>
    </message>
    <message>
        <source>%1 gave an answer that is not HTTP</source>
        <translation>%1 a répondu autrement qu’en HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>la réponse de %1 est trop volumineuse</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>connexion refusée par %1</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>hôte %1 introuvable</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 n’a pas répondu en %2 s</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>le nom du fichier n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>Choisir les paroles</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>Les paroles choisies pour ce morceau n’ont pas pu être conservées (%1) : ce choix ne vaut que jusqu’à la fermeture de Tunewisp.</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>aucune ligne n’a encore de temps</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>Impossible d’ouvrir le choix des paroles. La raison figure dans le journal.</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>Enregistrer les paroles en .lrc</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>Paroles LRC (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>Le morceau a changé pendant que la boîte de dialogue était ouverte : rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>Paroles enregistrées sous %1</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>Impossible d’enregistrer les paroles sous %1 : %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>Ce morceau n’a pas de paroles à synchroniser : ni synchronisées, ni simples, ni fichier texte à lui.</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>Impossible d’ouvrir la fenêtre de synchronisation. La raison figure dans le journal.</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%1 lignes sur %2 n’ont pas encore de temps et ne figureront pas dans le fichier. Enregistrer les autres ?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>Impossible d’ouvrir la fenêtre. La raison figure dans le journal.</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>Publier les paroles</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Signaler des paroles erronées</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>Vider le cache des paroles</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>Synchroniser les paroles</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>Vos marques pour « %1 » ne sont pas enregistrées. Les enregistrer avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>Décalage %1 s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>Décalage %1 s (ce morceau %2 s)</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>Choisir les paroles…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>Enregistrer les paroles en .lrc…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>Placer en bas au centre</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Réinitialiser la taille</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>Ouvrir les réglages d’automatisation…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Quitter Tunewisp</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Masquer les paroles</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Afficher les paroles</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1 (non ouvert)</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>N’importe quel lecteur</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>Réinitialiser (actuellement %1 s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>Réinitialiser ce morceau (actuellement %1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>Paroles plus tôt (%1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>Paroles plus tard (%1 s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>Ce morceau plus tôt (%1 s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>Ce morceau plus tard (%1 s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>Synchroniser les paroles…</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>Publier ces paroles…</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Signaler des paroles erronées</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp n’a pas le droit de contrôler le lecteur. Autorisez-le dans Réglages Système › Confidentialité et sécurité › Automatisation.</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>Impossible d’ouvrir les préférences. La raison figure dans le journal.</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>Clics traversants</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>Balayage karaoké</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>Visualiseur de rythme</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Romanization</source>
        <translation>Romanisation</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>Décalage de synchronisation</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>Suivre la fenêtre</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Largeur et hauteur</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>Largeur seulement</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>Hauteur seulement</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>Couleurs de l’album</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Verre dépoli</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>Sous chaque ligne</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>À la place des paroles</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>Service de paroles</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>Dossiers de paroles</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Deuxième ligne</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>Temps de réaction</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>Couleur du panneau</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>Texte chanté</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>Texte à chanter</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Afficher ou masquer les paroles</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>Pour cliquer à nouveau sur les paroles, exécutez : %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>Les clics traversent désormais les paroles</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>Le décalage de ce morceau n’a pas pu être enregistré (%1) : il ne vaut que jusqu’à la fermeture de Tunewisp.</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Afficher ou masquer les paroles</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Préférences de Tunewisp</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>Choisir un dossier de paroles</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>Celle de Tunewisp (%1)</translation>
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
        <translation>Aucune parole en cache à vider.</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>1 fichier de paroles en cache supprimé (%1).</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>%1 fichiers de paroles en cache supprimés (%2).</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>Certains n’ont pas pu être supprimés : %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1 est définie : tant qu’elle l’est, les paroles viennent de %2.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>Vidage…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>Appuyez sur les nouvelles touches…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>Défini par votre bureau</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>Votre bureau fournit ce raccourci : modifiez-le dans ses réglages.</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>Pas de raccourci global ici : associez « tunewisp --toggle » à vos propres touches dans les réglages du bureau.</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Échap garde la touche telle quelle.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Maintenez Ctrl, Alt ou Super avec la touche.</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>Ce n’est pas une adresse web comme %1.</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>L’adresse ne peut contenir ni nom d’utilisateur, ni mot de passe, ni requête (?…), ni fragment (#…).</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>Seules les adresses https:// sont acceptées, et http:// vers cet ordinateur (localhost, 127.0.0.1).</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>Ces paroles vont au service de paroles, pour tous ceux qui écoutent cette chanson, classées sous son titre, son artiste, son album et sa durée : corrigez-les si votre lecteur les indique mal.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>Paroles synchronisées</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>Paroles sans minutage</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>Qu’est-ce qui ne va pas dans ces paroles ?</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>Paroles d’une autre chanson, le minutage, des fautes dans le texte…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>Les éditeurs du service de paroles lisent les signalements. En attendant, « Choisir les paroles… » donne d’autres paroles à cette chanson.</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>Publiées : merci ! Tous ceux qui écoutent cette chanson trouvent désormais ces paroles sur %1.</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>Signalées : merci ! %1 sait désormais que ces paroles sont erronées.</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>Non publiées : %1 a refusé les paroles : %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>Non signalées : %1 a refusé le signalement : %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Non publiées : le défi de %1 a expiré avant que sa réponse puisse être envoyée. Réessayez.</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Non signalées : le défi de %1 a expiré avant que sa réponse puisse être envoyée. Réessayez.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Annulé : rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>Non publiées : %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>Non signalées : %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 est occupé : attente jusqu’à %2, puis reprise</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>Publier ces paroles sur %1 ?</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>Signaler ces paroles comme erronées à %1 ?</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>Demande d’un défi à %1…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>Calcul de la preuve de travail demandée par %1 (environ %2 millions de hachages)…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>Envoi des paroles à %1…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>Envoi du signalement à %1…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>Indiquez le titre de la chanson.</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>Indiquez l’artiste de la chanson.</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>Indiquez la durée de la chanson, par exemple 3:32, ou en secondes.</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>Ces paroles n’ont aucun mot à publier.</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>Ces paroles n’ont aucune ligne minutée à publier.</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>Une ligne commence à %1, après la fin de la chanson à %2 : vérifiez la durée.</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>Les paroles de l’enregistrement %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>« %1 » n’est pas en cours de lecture. Vos marques sont conservées : relancez-le pour continuer, ou enregistrez-les.</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>« %1 » est en cours de lecture. Vos marques pour « %2 » sont conservées : relancez-le pour continuer, ou enregistrez-les.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>Chaque ligne a son temps : enregistrez-les, ou retirez des marques avec Retour arrière.</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>Appuyez sur Espace quand chaque ligne commence : %1 lignes sur %2 ont leur temps.</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>Temps de réaction : %1 s</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>Ce lecteur ne peut pas se déplacer dans le morceau : retirer une marque ne revient pas en arrière.</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>Marquer la ligne</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>Marquer une pause</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Lire à partir d’ici</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0,1 s</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>Un dixième de seconde plus tôt</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0,1 s</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>Un dixième de seconde plus tard</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>Espace marque · Retour arrière retire · G marque une pause · ↑ ↓ choisissent · ← → décalent · Entrée lit à partir de la ligne</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>Retiré de chaque marque : le temps qu’il vous faut pour appuyer après le début d’une ligne</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>Temps de réaction plus court</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>Temps de réaction plus long</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
</context>
</TS>
