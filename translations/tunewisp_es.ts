<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>Buscar fuentes</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>Canta, línea a línea</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>misma duración</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>Sincronizada por palabra</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizada</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Solo texto</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Su archivo</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>Instrumental: no hay palabras que mostrar</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>No se reproduce nada</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>No se pudo buscar en el servicio de letras: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>No se encontraron letras: pruebe con otras palabras</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>Ahora: encontrada automáticamente</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>Ahora: sin letra (su elección)</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>Ahora: la letra que eligió</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>El servicio de letras está ocupado: se buscará de nuevo a las %1</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>Artista y título</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>Buscar letras</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>Elegida para esta canción</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>Sin letra para esta canción</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Use These Lyrics</source>
        <translation>Usar esta letra</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Hide lyrics</source>
        <translation>Ocultar la letra</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>Ocultar la letra. Pulse %1 o ejecute «tunewisp --show» para volver a mostrarla.</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>Ocultar la letra. Use el atajo de su escritorio o ejecute «tunewisp --show» para volver a mostrarla.</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>Ocultar la letra. Ejecute «tunewisp --show» para volver a mostrarla.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>Del álbum</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>La letra no está sincronizada</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Sin letra</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>Letras sin conexión</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Permita que Tunewisp vea su reproductor</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Permita que Tunewisp vea %1</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>Abra el menú › Abrir configuración de automatización…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>No se reproduce nada</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 no está abierto</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>La letra aparece en cuanto algo suena</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 no está reproduciendo</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>Pulse reproducir en su reproductor</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>Pulse reproducir en %1</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>Buscando la letra…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>Sin título que buscar</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>Servicio ocupado (%1)</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>Seminegrita</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>Grabar teclas nuevas…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 no puede ser un atajo aquí.</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>Otro programa usa %1, así que se queda %2.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Ninguna tecla de este teclado escribe %1.</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>Otro programa usa %1, así que aquí no hace nada.</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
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
        <translation>%1 dio una respuesta que no es HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>la respuesta de %1 es demasiado grande</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>%1 rechazó la conexión</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>no se encontró el servidor %1</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 no respondió en %2 s</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>el nombre del archivo no está en UTF-8</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>Elegir letra</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>No se pudo guardar la letra elegida para esta canción (%1): la elección durará hasta que se cierre Tunewisp.</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>ninguna línea tiene tiempo todavía</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>No se pudo abrir el selector de letras. El motivo está en el registro.</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>Guardar la letra como .lrc</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>Letras LRC (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>La canción cambió mientras el diálogo estaba abierto, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>Letra guardada como %1</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>No se pudo guardar la letra como %1: %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>Esta canción no tiene letra que sincronizar: ni sincronizada ni sin sincronizar, ni un archivo de texto propio.</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>No se pudo abrir la ventana de sincronización. El motivo está en el registro.</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%1 de %2 líneas aún no tienen tiempo y quedan fuera del archivo. ¿Guardar las demás?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>No se pudo abrir la ventana. El motivo está en el registro.</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>Publicar letra</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Informar de letra incorrecta</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>Borrar letras en caché</translation>
    </message>
</context>
<context>
    <name>LyricsSync</name>
    <message>
        <source>Sync Lyrics</source>
        <translation>Sincronizar letra</translation>
    </message>
    <message>
        <source>Your stamps for “%1” are not saved. Save them before closing?</source>
        <translation>Sus marcas de «%1» no están guardadas. ¿Guardarlas antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>Desfase %1 s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>Desfase %1 s (esta canción %2 s)</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>Elegir letra…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>Guardar la letra como .lrc…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>Mover abajo al centro</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Restablecer tamaño</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>Abrir configuración de automatización…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Salir de Tunewisp</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Ocultar letra</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostrar letra</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>%1 (not open)</source>
        <translation>%1 (no abierto)</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>Cualquier reproductor</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>Restablecer (ahora %1 s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>Restablecer esta canción (ahora %1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>Mostrar la letra antes (%1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>Mostrar la letra después (%1 s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>Esta canción antes (%1 s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>Esta canción después (%1 s)</translation>
    </message>
    <message>
        <source>Sync Lyrics…</source>
        <translation>Sincronizar letra…</translation>
    </message>
    <message>
        <source>Publish These Lyrics…</source>
        <translation>Publicar esta letra…</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Informar de letra incorrecta</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>Tunewisp no tiene permiso para controlar el reproductor. Permítalo en Ajustes del Sistema › Privacidad y seguridad › Automatización.</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>No se pudieron abrir las preferencias. El motivo está en el registro.</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>Clics a través</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>Barrido de karaoke</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>Visualizador de ritmo</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Romanization</source>
        <translation>Romanización</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>Desfase de sincronización</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>Escalar con la ventana</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Ancho y alto</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>Solo ancho</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>Solo alto</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>Colores del álbum</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Vidrio esmerilado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>Debajo de cada línea</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>En lugar de la letra</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>Servicio de letras</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>Carpetas de letras</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Línea siguiente</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda línea</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>Tiempo de reacción</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>Color del panel</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>Texto cantado</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>Texto por cantar</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Mostrar u ocultar la letra</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>Para volver a hacer clic en la letra, ejecute: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>Ahora los clics atraviesan la letra</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>No se pudo guardar el desfase de esta canción (%1): durará hasta que se cierre Tunewisp.</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Mostrar u ocultar la letra</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Preferencias de Tunewisp</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>Elegir una carpeta de letras</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>La de Tunewisp (%1)</translation>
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
        <translation>No había letras en caché que borrar.</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>Se borró 1 archivo de letras en caché (%1).</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>Se borraron %1 archivos de letras en caché (%2).</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>Algunos no se pudieron borrar: %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1 está definida, así que mientras lo esté las letras vienen de %2.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>Borrando…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>Pulsa las teclas nuevas…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>Lo fija tu escritorio</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>Tu escritorio proporciona este atajo: cámbialo en la configuración del escritorio.</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>Aquí no hay atajo global: asigna “tunewisp --toggle” a tus propias teclas en la configuración del escritorio.</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Escape deja la tecla como está.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Mantén Ctrl, Alt o Super con la tecla.</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>Esto no es una dirección web como %1.</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>La dirección no puede llevar usuario, contraseña, consulta (?…) ni fragmento (#…).</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>Solo se aceptan direcciones https://, y http:// a este equipo (localhost, 127.0.0.1).</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>Esta letra se envía al servicio de letras para todos los que escuchen esta canción, archivada con su título, artista, álbum y duración: corrígelos si tu reproductor los tiene mal.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>Letra sincronizada</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>Letra sin tiempos</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>¿Qué tiene de malo esta letra?</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>Letra de otra canción, los tiempos, errores en el texto…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>Los editores del servicio de letras leen los informes. Mientras tanto, «Elegir letra…» da otra letra a esta canción.</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>Publicada: ¡gracias! Todos los que escuchen esta canción encontrarán ahora esta letra en %1.</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>Informada: ¡gracias! %1 ya sabe que esta letra es incorrecta.</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>No publicada: %1 rechazó la letra: %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>No informada: %1 rechazó el informe: %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>No publicada: el desafío de %1 caducó antes de poder enviar su respuesta. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>No informada: el desafío de %1 caducó antes de poder enviar su respuesta. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Cancelado: no se envió nada.</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>No publicada: %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>No informada: %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 está ocupado: se espera hasta las %2 y luego se continúa</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>¿Publicar esta letra en %1?</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>¿Informar a %1 de que esta letra es incorrecta?</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>Pidiendo un desafío a %1…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>Calculando la prueba de trabajo que pide %1 (unos %2 millones de hashes)…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>Enviando la letra a %1…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>Enviando el informe a %1…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>Indica el título de la canción.</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>Indica el artista de la canción.</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>Indica la duración de la canción, como 3:32, o en segundos.</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>Esta letra no tiene palabras que publicar.</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>Esta letra no tiene líneas con tiempos que publicar.</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>Una línea empieza en %1, después del final de la canción en %2: revisa la duración.</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>La letra del registro %1 de %2</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>«%1» no se está reproduciendo. Sus marcas se conservan: vuelva a reproducirla para seguir, o guárdelas.</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>Ahora suena «%1». Sus marcas de «%2» se conservan: vuelva a reproducirla para seguir, o guárdelas.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardada como %1.</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>Cada línea tiene su tiempo: guárdelas, o deshaga marcas con Retroceso.</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>Pulse Espacio cuando empiece cada línea: %1 de %2 líneas tienen su tiempo.</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>Tiempo de reacción: %1 s</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>Este reproductor no puede saltar: deshacer una marca no retrocede en la canción.</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>Marcar línea</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>Marcar pausa</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Reproducir desde aquí</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0,1 s</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>Una décima de segundo antes</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0,1 s</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>Una décima de segundo después</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>Espacio marca · Retroceso deshace · G marca una pausa · ↑ ↓ eligen · ← → ajustan · Intro reproduce desde la línea</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>Se resta de cada marca: cuánto tarda en pulsar después de empezar una línea</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>Tiempo de reacción más corto</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>Tiempo de reacción más largo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
</context>
</TS>
