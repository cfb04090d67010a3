<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Search fonts</source>
        <translation>Buscar fontes</translation>
    </message>
    <message>
        <source>Sing along, line by line</source>
        <translation>Cante junto, linha a linha</translation>
    </message>
</context>
<context>
    <name>ChooserRules</name>
    <message>
        <source>same length</source>
        <translation>mesma duração</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Word-synced</source>
        <translation>Sincronizada por palavra</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizada</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Só texto</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Your file</source>
        <translation>Seu arquivo</translation>
    </message>
    <message>
        <source>Instrumental: no words to show</source>
        <translation>Instrumental: nenhuma palavra para mostrar</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>The lyrics service could not be searched: %1</source>
        <translation>Não foi possível buscar no serviço de letras: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No lyrics found: try other words</source>
        <translation>Nenhuma letra encontrada: tente outras palavras</translation>
    </message>
    <message>
        <source>Now: found automatically</source>
        <translation>Agora: encontrada automaticamente</translation>
    </message>
    <message>
        <source>Now: no lyrics (your choice)</source>
        <translation>Agora: sem letra (sua escolha)</translation>
    </message>
    <message>
        <source>Now: lyrics you chose</source>
        <translation>Agora: a letra que você escolheu</translation>
    </message>
    <message>
        <source>The lyrics service is busy: searching again at %1</source>
        <translation>O serviço de letras está ocupado: nova busca às %1</translation>
    </message>
</context>
<context>
    <name>ChooserWindow</name>
    <message>
        <source>Artist and title</source>
        <translation>Artista e título</translation>
    </message>
    <message>
        <source>Search for lyrics</source>
        <translation>Buscar letras</translation>
    </message>
    <message>
        <source>Chosen for this song</source>
        <translation>Escolhida para esta música</translation>
    </message>
    <message>
        <source>No Lyrics for This Song</source>
        <translation>Sem letra para esta música</translation>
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
        <translation>Ocultar a letra</translation>
    </message>
</context>
<context>
    <name>CloseHint</name>
    <message>
        <source>Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.</source>
        <translation>Ocultar a letra. Pressione %1 ou execute “tunewisp --show” para mostrá-la de novo.</translation>
    </message>
    <message>
        <source>Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.</source>
        <translation>Ocultar a letra. Use o atalho da sua área de trabalho ou execute “tunewisp --show” para mostrá-la de novo.</translation>
    </message>
    <message>
        <source>Hide lyrics. Run “tunewisp --show” to bring them back.</source>
        <translation>Ocultar a letra. Execute “tunewisp --show” para mostrá-la de novo.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>From the Album</source>
        <translation>Do álbum</translation>
    </message>
</context>
<context>
    <name>FloaterContent</name>
    <message>
        <source>Lyrics aren’t synced</source>
        <translation>Letra não sincronizada</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Sem letra</translation>
    </message>
    <message>
        <source>Lyrics offline</source>
        <translation>Letras offline</translation>
    </message>
    <message>
        <source>Let Tunewisp see your music player</source>
        <translation>Permita que o Tunewisp veja seu reprodutor</translation>
    </message>
    <message>
        <source>Let Tunewisp see %1</source>
        <translation>Permita que o Tunewisp veja %1</translation>
    </message>
    <message>
        <source>Open the menu › Open Automation Settings…</source>
        <translation>Abra o menu › Abrir configurações de automação…</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>%1 isn’t open</source>
        <translation>%1 não está aberto</translation>
    </message>
    <message>
        <source>Lyrics show up as soon as something plays</source>
        <translation>A letra aparece assim que algo tocar</translation>
    </message>
    <message>
        <source>%1 isn’t playing</source>
        <translation>%1 não está tocando</translation>
    </message>
    <message>
        <source>Press play in your music player</source>
        <translation>Aperte play no seu reprodutor</translation>
    </message>
    <message>
        <source>Press play in %1</source>
        <translation>Aperte play em %1</translation>
    </message>
    <message>
        <source>Finding lyrics…</source>
        <translation>Procurando a letra…</translation>
    </message>
    <message>
        <source>No title to look up</source>
        <translation>Sem título para buscar</translation>
    </message>
    <message>
        <source>Service busy until %1</source>
        <translation>Serviço ocupado até %1</translation>
    </message>
</context>
<context>
    <name>FloaterState</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>FontWeight</name>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>Seminegrito</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Record New Keys…</source>
        <translation>Gravar novas teclas…</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 cannot be a hot key here.</source>
        <translation>%1 não pode ser um atalho aqui.</translation>
    </message>
    <message>
        <source>Another program holds %1, so %2 stays.</source>
        <translation>Outro programa usa %1, então %2 continua.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Nenhuma tecla deste teclado produz %1.</translation>
    </message>
    <message>
        <source>Another program holds %1, so it does nothing here.</source>
        <translation>Outro programa usa %1, então aqui ele não faz nada.</translation>
    </message>
</context>
<context>
    <name>HoverControls</name>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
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
        <translation>%1 deu uma resposta que não é HTTP</translation>
    </message>
    <message>
        <source>the answer from %1 is too large</source>
        <translation>a resposta de %1 é grande demais</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>conexão recusada por %1</translation>
    </message>
    <message>
        <source>host %1 not found</source>
        <translation>servidor %1 não encontrado</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s</source>
        <translation>%1 não respondeu em %2 s</translation>
    </message>
</context>
<context>
    <name>LrcSave</name>
    <message>
        <source>the file name is not UTF-8</source>
        <translation>o nome do arquivo não está em UTF-8</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>LyricsChooser</name>
    <message>
        <source>Choose Lyrics</source>
        <translation>Escolher letra</translation>
    </message>
</context>
<context>
    <name>LyricsCorrections</name>
    <message>
        <source>The lyrics chosen for this song could not be kept (%1): the choice lasts until Tunewisp quits.</source>
        <translation>Não foi possível guardar a letra escolhida para esta música (%1): a escolha vale até o Tunewisp ser fechado.</translation>
    </message>
    <message>
        <source>no line has a time yet</source>
        <translation>nenhuma linha tem tempo ainda</translation>
    </message>
</context>
<context>
    <name>LyricsDialogs</name>
    <message>
        <source>The lyrics chooser could not be opened. The reason is in the log.</source>
        <translation>Não foi possível abrir a escolha de letras. O motivo está no log.</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc</source>
        <translation>Salvar a letra como .lrc</translation>
    </message>
    <message>
        <source>LRC lyrics (*.lrc)</source>
        <translation>Letras LRC (*.lrc)</translation>
    </message>
    <message>
        <source>The song changed while the dialog was open, so nothing was saved.</source>
        <translation>A música mudou enquanto o diálogo estava aberto, então nada foi salvo.</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1” já existe. Substituir?</translation>
    </message>
    <message>
        <source>Lyrics saved as %1</source>
        <translation>Letra salva como %1</translation>
    </message>
    <message>
        <source>The lyrics could not be saved as %1: %2</source>
        <translation>Não foi possível salvar a letra como %1: %2</translation>
    </message>
    <message>
        <source>This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own.</source>
        <translation>Esta música não tem letra para sincronizar: nem sincronizada, nem simples, nem um arquivo de texto próprio.</translation>
    </message>
    <message>
        <source>The sync window could not be opened. The reason is in the log.</source>
        <translation>Não foi possível abrir a janela de sincronização. O motivo está no log.</translation>
    </message>
    <message>
        <source>%1 of %2 lines have no time yet and are left out of the file. Save the others?</source>
        <translation>%1 de %2 linhas ainda não têm tempo e ficam fora do arquivo. Salvar as outras?</translation>
    </message>
    <message>
        <source>The window could not be opened. The reason is in the log.</source>
        <translation>Não foi possível abrir a janela. O motivo está no log.</translation>
    </message>
    <message>
        <source>Publish Lyrics</source>
        <translation>Publicar letra</translation>
    </message>
    <message>
        <source>Report Wrong Lyrics</source>
        <translation>Relatar letra errada</translation>
    </message>
</context>
<context>
    <name>LyricsSection</name>
    <message>
        <source>Add…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Clear Cached Lyrics</source>
        <translation>Limpar letras em cache</translation>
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
        <translation>Suas marcações de “%1” não foram salvas. Salvá-las antes de fechar?</translation>
    </message>
</context>
<context>
    <name>OffsetNotice</name>
    <message>
        <source>Sync offset %1s</source>
        <translation>Ajuste de sincronia %1 s</translation>
    </message>
    <message>
        <source>Sync offset %1s (this song %2s)</source>
        <translation>Ajuste de sincronia %1 s (esta música %2 s)</translation>
    </message>
</context>
<context>
    <name>OverlayActions</name>
    <message>
        <source>Choose Lyrics…</source>
        <translation>Escolher letra…</translation>
    </message>
    <message>
        <source>Save Lyrics as .lrc…</source>
        <translation>Salvar a letra como .lrc…</translation>
    </message>
    <message>
        <source>Move to Bottom Center</source>
        <translation>Mover para baixo, no centro</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Redefinir tamanho</translation>
    </message>
    <message>
        <source>Open Automation Settings…</source>
        <translation>Abrir configurações de automação…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Quit Tunewisp</source>
        <translation>Sair do Tunewisp</translation>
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
        <translation>%1 (não aberto)</translation>
    </message>
    <message>
        <source>Any Player</source>
        <translation>Qualquer reprodutor</translation>
    </message>
    <message>
        <source>Reset (now %1s)</source>
        <translation>Redefinir (agora %1 s)</translation>
    </message>
    <message>
        <source>Reset This Song (now %1s)</source>
        <translation>Redefinir esta música (agora %1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Earlier (%1s)</source>
        <translation>Mostrar a letra antes (%1 s)</translation>
    </message>
    <message>
        <source>Show Lyrics Later (%1s)</source>
        <translation>Mostrar a letra depois (%1 s)</translation>
    </message>
    <message>
        <source>This Song Earlier (%1s)</source>
        <translation>Esta música antes (%1 s)</translation>
    </message>
    <message>
        <source>This Song Later (%1s)</source>
        <translation>Esta música depois (%1 s)</translation>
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
        <translation>Relatar letra errada</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
</context>
<context>
    <name>OverlayApp</name>
    <message>
        <source>Tunewisp may not control the music player. Allow it in System Settings › Privacy &amp; Security › Automation.</source>
        <translation>O Tunewisp não tem permissão para controlar o player. Permita em Ajustes do Sistema › Privacidade e Segurança › Automação.</translation>
    </message>
    <message>
        <source>The Preferences could not be opened. The reason is in the log.</source>
        <translation>Não foi possível abrir as preferências. O motivo está no registro.</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Click-Through</source>
        <translation>Cliques atravessam</translation>
    </message>
    <message>
        <source>Karaoke Sweep</source>
        <translation>Destaque de karaokê</translation>
    </message>
    <message>
        <source>Beat Visualizer</source>
        <translation>Visualizador de batidas</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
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
        <translation>Romanização</translation>
    </message>
    <message>
        <source>Sync Offset</source>
        <translation>Ajuste de sincronia</translation>
    </message>
    <message>
        <source>Scale with Window</source>
        <translation>Acompanhar a janela</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Largura e altura</translation>
    </message>
    <message>
        <source>Width Only</source>
        <translation>Somente largura</translation>
    </message>
    <message>
        <source>Height Only</source>
        <translation>Somente altura</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Album Colors</source>
        <translation>Cores do álbum</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Vidro fosco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Below Each Line</source>
        <translation>Abaixo de cada linha</translation>
    </message>
    <message>
        <source>Instead of the Lyrics</source>
        <translation>No lugar da letra</translation>
    </message>
    <message>
        <source>Lyrics Service</source>
        <translation>Serviço de letras</translation>
    </message>
    <message>
        <source>Lyrics Folders</source>
        <translation>Pastas de letras</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Próxima linha</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda linha</translation>
    </message>
    <message>
        <source>Reaction Time</source>
        <translation>Tempo de reação</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Panel Color</source>
        <translation>Cor do painel</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sung Text</source>
        <translation>Texto cantado</translation>
    </message>
    <message>
        <source>Text to Sing</source>
        <translation>Texto a cantar</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Mostrar ou ocultar a letra</translation>
    </message>
</context>
<context>
    <name>PanelController</name>
    <message>
        <source>To click the panel again, run: %1</source>
        <translation>Para clicar na letra de novo, execute: %1</translation>
    </message>
    <message>
        <source>Clicks now go through the lyrics</source>
        <translation>Agora os cliques atravessam a letra</translation>
    </message>
</context>
<context>
    <name>PlayerModel</name>
    <message>
        <source>This song&apos;s offset could not be saved (%1): it lasts until Tunewisp quits.</source>
        <translation>Não foi possível salvar o ajuste desta música (%1): ele vale até o Tunewisp ser fechado.</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>Show or Hide Lyrics</source>
        <translation>Mostrar ou ocultar a letra</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Tunewisp Preferences</source>
        <translation>Preferências do Tunewisp</translation>
    </message>
    <message>
        <source>Choose a Lyrics Folder</source>
        <translation>Escolher uma pasta de letras</translation>
    </message>
    <message>
        <source>Tunewisp’s Own (%1)</source>
        <translation>A do Tunewisp (%1)</translation>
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
        <translation>Não havia letras em cache para limpar.</translation>
    </message>
    <message>
        <source>Cleared 1 file of cached lyrics (%1).</source>
        <translation>1 arquivo de letras em cache removido (%1).</translation>
    </message>
    <message>
        <source>Cleared %1 files of cached lyrics (%2).</source>
        <translation>%1 arquivos de letras em cache removidos (%2).</translation>
    </message>
    <message>
        <source>Some could not be deleted: %1</source>
        <translation>Alguns não puderam ser removidos: %1</translation>
    </message>
    <message>
        <source>%1 is set, so the lyrics come from %2 while it is.</source>
        <translation>%1 está definida, então enquanto estiver as letras vêm de %2.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation>Limpando…</translation>
    </message>
    <message>
        <source>Press the new keys…</source>
        <translation>Pressione as novas teclas…</translation>
    </message>
    <message>
        <source>Set by your desktop</source>
        <translation>Definido pela sua área de trabalho</translation>
    </message>
    <message>
        <source>Your desktop provides this shortcut: change it in the desktop’s settings.</source>
        <translation>Sua área de trabalho fornece este atalho: altere-o nas configurações dela.</translation>
    </message>
    <message>
        <source>No global hot key here: bind “tunewisp --toggle” to keys of your own in the desktop’s settings.</source>
        <translation>Não há atalho global aqui: associe “tunewisp --toggle” a teclas suas nas configurações da área de trabalho.</translation>
    </message>
    <message>
        <source>Escape keeps the key as it is.</source>
        <translation>Esc mantém a tecla como está.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super with the key.</source>
        <translation>Segure Ctrl, Alt ou Super junto com a tecla.</translation>
    </message>
    <message>
        <source>This is not a web address such as %1.</source>
        <translation>Isto não é um endereço web como %1.</translation>
    </message>
    <message>
        <source>The address may not carry a user name, a password, a query (?…) or a fragment (#…).</source>
        <translation>O endereço não pode ter nome de usuário, senha, consulta (?…) nem fragmento (#…).</translation>
    </message>
    <message>
        <source>Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).</source>
        <translation>Só são aceitos endereços https://, e http:// para este computador (localhost, 127.0.0.1).</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PublishWindow</name>
    <message>
        <source>These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.</source>
        <translation>Esta letra vai para o serviço de letras, para todos que tocam esta música, registrada com título, artista, álbum e duração: corrija-os onde o seu player estiver errado.</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Synced lyrics</source>
        <translation>Letra sincronizada</translation>
    </message>
    <message>
        <source>Plain lyrics</source>
        <translation>Letra sem tempos</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>What is wrong with these lyrics?</source>
        <translation>O que há de errado com esta letra?</translation>
    </message>
    <message>
        <source>Another song&apos;s lyrics, the timing, mistakes in the words…</source>
        <translation>Letra de outra música, os tempos, erros no texto…</translation>
    </message>
    <message>
        <source>The lyrics service&apos;s editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.</source>
        <translation>Os editores do serviço de letras leem os relatos. Enquanto isso, “Escolher letra…” dá outra letra a esta música.</translation>
    </message>
</context>
<context>
    <name>SkipChip</name>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
</context>
<context>
    <name>SubmissionRules</name>
    <message>
        <source>Published: thank you! Everyone who plays this song now finds these lyrics at %1.</source>
        <translation>Publicada: obrigado! Todos que tocam esta música agora encontram esta letra em %1.</translation>
    </message>
    <message>
        <source>Reported: thank you! %1 now knows these lyrics are wrong.</source>
        <translation>Relatada: obrigado! %1 agora sabe que esta letra está errada.</translation>
    </message>
    <message>
        <source>Not published: %1 refused the lyrics: %2</source>
        <translation>Não publicada: %1 recusou a letra: %2</translation>
    </message>
    <message>
        <source>Not reported: %1 refused the report: %2</source>
        <translation>Não relatada: %1 recusou o relato: %2</translation>
    </message>
    <message>
        <source>Not published: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Não publicada: o desafio de %1 expirou antes que a resposta pudesse ser enviada. Tente de novo.</translation>
    </message>
    <message>
        <source>Not reported: the challenge from %1 expired before its answer could be sent. Try again.</source>
        <translation>Não relatada: o desafio de %1 expirou antes que a resposta pudesse ser enviada. Tente de novo.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was sent.</source>
        <translation>Cancelado: nada foi enviado.</translation>
    </message>
    <message>
        <source>Not published: %1</source>
        <translation>Não publicada: %1</translation>
    </message>
    <message>
        <source>Not reported: %1</source>
        <translation>Não relatada: %1</translation>
    </message>
    <message>
        <source>%1 is busy: waiting until %2, then going on</source>
        <translation>%1 está ocupado: aguardando até %2 para continuar</translation>
    </message>
    <message>
        <source>Publish these lyrics to %1?</source>
        <translation>Publicar esta letra em %1?</translation>
    </message>
    <message>
        <source>Report these lyrics to %1 as wrong?</source>
        <translation>Relatar esta letra como errada a %1?</translation>
    </message>
    <message>
        <source>Asking %1 for a challenge…</source>
        <translation>Pedindo um desafio a %1…</translation>
    </message>
    <message>
        <source>Working out the proof of work %1 asks for (about %2 million hashes)…</source>
        <translation>Calculando a prova de trabalho que %1 pede (cerca de %2 milhões de hashes)…</translation>
    </message>
    <message>
        <source>Sending the lyrics to %1…</source>
        <translation>Enviando a letra para %1…</translation>
    </message>
    <message>
        <source>Sending the report to %1…</source>
        <translation>Enviando o relato para %1…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Give the song&apos;s title.</source>
        <translation>Informe o título da música.</translation>
    </message>
    <message>
        <source>Give the song&apos;s artist.</source>
        <translation>Informe o artista da música.</translation>
    </message>
    <message>
        <source>Give the song&apos;s length, such as 3:32, or in seconds.</source>
        <translation>Informe a duração da música, como 3:32, ou em segundos.</translation>
    </message>
    <message>
        <source>These lyrics have no words to publish.</source>
        <translation>Esta letra não tem palavras para publicar.</translation>
    </message>
    <message>
        <source>These lyrics have no timed lines to publish.</source>
        <translation>Esta letra não tem linhas com tempo para publicar.</translation>
    </message>
    <message>
        <source>A line starts at %1, after the song&apos;s end at %2: check the length.</source>
        <translation>Uma linha começa em %1, depois do fim da música em %2: confira a duração.</translation>
    </message>
    <message>
        <source>The lyrics of record %1 at %2</source>
        <translation>A letra do registro %1 em %2</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>“%1” is not playing. Your stamps are kept: play it again to go on, or save them.</source>
        <translation>“%1” não está tocando. Suas marcações foram mantidas: toque-a de novo para continuar, ou salve-as.</translation>
    </message>
    <message>
        <source>“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.</source>
        <translation>Agora está tocando “%1”. Suas marcações de “%2” foram mantidas: toque-a de novo para continuar, ou salve-as.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Salva como %1.</translation>
    </message>
    <message>
        <source>Every line has its time: save them, or take stamps back with Backspace.</source>
        <translation>Cada linha tem seu tempo: salve-as, ou desfaça marcações com Backspace.</translation>
    </message>
    <message>
        <source>Press Space as each line begins: %1 of %2 lines have their time.</source>
        <translation>Aperte Espaço quando cada linha começar: %1 de %2 linhas têm seu tempo.</translation>
    </message>
    <message>
        <source>Reaction time: %1 s</source>
        <translation>Tempo de reação: %1 s</translation>
    </message>
    <message>
        <source>This player cannot seek: taking a stamp back does not go back in the song.</source>
        <translation>Este player não consegue pular: desfazer uma marcação não volta na música.</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Stamp Line</source>
        <translation>Marcar linha</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Mark a Gap</source>
        <translation>Marcar pausa</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Tocar daqui</translation>
    </message>
    <message>
        <source>−0.1 s</source>
        <translation>−0,1 s</translation>
    </message>
    <message>
        <source>Earlier by a tenth of a second</source>
        <translation>Um décimo de segundo antes</translation>
    </message>
    <message>
        <source>+0.1 s</source>
        <translation>+0,1 s</translation>
    </message>
    <message>
        <source>Later by a tenth of a second</source>
        <translation>Um décimo de segundo depois</translation>
    </message>
    <message>
        <source>Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line</source>
        <translation>Espaço marca · Backspace desfaz · G marca uma pausa · ↑ ↓ escolhem · ← → ajustam · Enter toca a partir da linha</translation>
    </message>
    <message>
        <source>Taken off each stamp: how long after a line begins you tap</source>
        <translation>Descontado de cada marcação: quanto tempo depois do início da linha você aperta</translation>
    </message>
    <message>
        <source>Shorter reaction time</source>
        <translation>Tempo de reação menor</translation>
    </message>
    <message>
        <source>Longer reaction time</source>
        <translation>Tempo de reação maior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
</context>
</TS>
