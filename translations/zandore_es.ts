<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoPlay</name>
    <message numerus="yes">
        <source>AUTO PLAY: %n GAME(S) PLAYED</source>
        <extracomment>Added to the main window&apos;s title when an auto-play run has played all its games.</extracomment>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO: %n PARTIDA JUGADA</numerusform>
            <numerusform>JUEGO AUTOMÁTICO: %n PARTIDAS JUGADAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A WIN OF %1 OR MORE</source>
        <extracomment>%1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDA: UN PREMIO DE %1 O MÁS</numerusform>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDAS: UN PREMIO DE %1 O MÁS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): CREDIT BELOW %1</source>
        <extracomment>%1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDA: CRÉDITO INFERIOR A %1</numerusform>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDAS: CRÉDITO INFERIOR A %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): NOT ENOUGH CREDIT FOR THE NEXT GAME</source>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDA: CRÉDITO INSUFICIENTE PARA LA SIGUIENTE PARTIDA</numerusform>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDAS: CRÉDITO INSUFICIENTE PARA LA SIGUIENTE PARTIDA</numerusform>
        </translation>
    </message>
    <message>
        <source>AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>JUEGO AUTOMÁTICO DETENIDO: MARCA DE 3 A 10 NÚMEROS</translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S)</source>
        <extracomment>The player ended the run.</extracomment>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDA</numerusform>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A LIMIT WAS REACHED</source>
        <extracomment>A limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDA: SE ALCANZÓ UN LÍMITE</numerusform>
            <numerusform>JUEGO AUTOMÁTICO DETENIDO TRAS %n PARTIDAS: SE ALCANZÓ UN LÍMITE</numerusform>
        </translation>
    </message>
    <message>
        <source>AUTO %1/%2</source>
        <extracomment>The table&apos;s status panel during an auto-play run: %1 is the game being played, %2 the games of the run.</extracomment>
        <translation>AUTO %1/%2</translation>
    </message>
    <message numerus="yes">
        <source>Auto Play ended: %n game(s) played</source>
        <extracomment>The strip below the table, after an auto-play run played all its games. Short: it shares the strip with the sitting&apos;s figures.</extracomment>
        <translation>
            <numerusform>Juego automático terminado: %n partida jugada</numerusform>
            <numerusform>Juego automático terminado: %n partidas jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a win of %1 or more</source>
        <extracomment>The strip below the table: %1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>Juego automático detenido: un premio de %1 o más</translation>
    </message>
    <message>
        <source>Auto Play stopped: credit below %1</source>
        <extracomment>The strip below the table: %1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>Juego automático detenido: crédito inferior a %1</translation>
    </message>
    <message>
        <source>Auto Play stopped: not enough credit</source>
        <extracomment>The strip below the table: the credit did not cover the run&apos;s next game.</extracomment>
        <translation>Juego automático detenido: crédito insuficiente</translation>
    </message>
    <message>
        <source>Auto Play stopped: mark 3 to 10 spots</source>
        <extracomment>The strip below the table. A spot is a number the player marks on the board.</extracomment>
        <translation>Juego automático detenido: marca de 3 a 10 números</translation>
    </message>
    <message numerus="yes">
        <source>Auto Play stopped after %n game(s)</source>
        <extracomment>The strip below the table: the player ended the run.</extracomment>
        <translation>
            <numerusform>Juego automático detenido tras %n partida</numerusform>
            <numerusform>Juego automático detenido tras %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a limit was reached</source>
        <extracomment>The strip below the table: a limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>Juego automático detenido: se alcanzó un límite</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1:-Insert some credit via the coins button or the Fast credit button in 
 the &apos;Options&apos; menu.</source>
        <extracomment>A spot is a number the player marks; a flute is one round of the game, with its own 20-ball draw. The words in capitals are the table&apos;s buttons and panels.</extracomment>
        <translation>1:-Añade crédito con el botón MONEDAS o con el botón Recarga rápida del 
 menú «Opciones».</translation>
    </message>
    <message>
        <source>2:-Click on the numbered balls until
 you have the desired amount of SPOTS marked,(from 3 to 10)</source>
        <translation>2:-Haz clic en las bolas numeradas hasta
 tener marcados los NÚMEROS que quieras (de 3 a 10)</translation>
    </message>
    <message>
        <source>3:-Click on desired BET(BET 1 through to BET 10), 
 This is the amount you will be betting on each FLUTE </source>
        <translation>3:-Haz clic en la APUESTA que quieras (de APUESTA 1 a APUESTA 10): 
 es la cantidad que apostarás en cada TUBO </translation>
    </message>
    <message>
        <source>4:-Clicking on AUTO SELECT generates your numbers for you.</source>
        <translation>4:-Al hacer clic en AL AZAR, el juego elige tus números por ti.</translation>
    </message>
    <message>
        <source>5:-Click on PLAY 1,Play 3,Play 5,or PLAY 10:-
 PLAY 1 plays only the 1st.FLUTE.
 PLAY 3 plays the First 3 FLUTES and so on.</source>
        <translation>5:-Haz clic en JUGAR 1, JUGAR 3, JUGAR 5 o JUGAR 10:-
 JUGAR 1 juega solo el 1.er TUBO.
 JUGAR 3 juega los 3 primeros TUBOS, y así sucesivamente.</translation>
    </message>
    <message>
        <source>6:-If amount of HITS exceed the line by &gt; 1  then you will be awarded 3 extra balls.</source>
        <translation>6:-Si los ACIERTOS superan la línea en más de 1, recibirás 3 bolas extra.</translation>
    </message>
    <message>
        <source>7:-Any WILD ball included in a win results in the prize being doubled.</source>
        <translation>7:-Toda bola COMODÍN que forme parte de un premio hace que el premio se duplique.</translation>
    </message>
    <message>
        <source>8:-To change the amount of SPOTS marked click on ERASE then repeat process (2).</source>
        <translation>8:-Para cambiar la cantidad de NÚMEROS marcados, haz clic en BORRAR y repite el paso (2).</translation>
    </message>
    <message>
        <source>9:-To change the numbers selected whilst retaining the same amount of SPOTS marked click on AUTOSELECT.</source>
        <translation>9:-Para cambiar los números elegidos sin cambiar la cantidad de NÚMEROS marcados, haz clic en AL AZAR.</translation>
    </message>
    <message>
        <source>10:-To change speed of execution goto&apos;Options&apos;.</source>
        <translation>10:-Para cambiar la velocidad del juego, ve a «Opciones».</translation>
    </message>
    <message>
        <source>11:-To change the player goto &apos;Options&apos;.</source>
        <translation>11:-Para cambiar de jugador, ve a «Opciones».</translation>
    </message>
    <message>
        <source>12:-To Gain entry to the SELECTION Screen click on ERASE.</source>
        <translation>12:-Para entrar en la pantalla de SELECCIÓN, haz clic en BORRAR.</translation>
    </message>
    <message>
        <source>13:-The &apos;Game&apos; menu: Sound switches every sound off or on, and is remembered.
 Auto Play plays 5 to 100 games on your SPOTS, BET and last PLAY; Esc or a click stops it.
 History lists your last 200 games, newest first, and follows them while open.
 Select a game there and press Replay to watch its balls drop again; Esc or a click ends it.
 Statistics counts the numbers those games drew and tests whether the draw looks fair.</source>
        <translation>13:-El menú «Juego»: Sonido apaga o enciende todos los sonidos, y la elección se recuerda.
 Juego automático juega de 5 a 100 partidas con tus NÚMEROS, tu APUESTA y tu último JUGAR; Esc o un clic lo detiene.
 Historial muestra tus últimas 200 partidas, la más reciente primero, y se actualiza mientras está abierto.
 Elige allí una partida y pulsa Repetición para ver caer sus bolas otra vez; Esc o un clic la termina.
 Estadísticas cuenta los números que salieron en esas partidas y comprueba si el sorteo parece justo.</translation>
    </message>
    <message>
        <source>14:-Game menu, Keep Credit Between Runs: ticked, the player&apos;s credit and statistics are saved after every game and when the game closes; not ticked, they are saved only from &apos;Options&apos;.</source>
        <translation>14:-Menú Juego, Conservar el crédito al cerrar: marcado, el crédito y las estadísticas del jugador se guardan tras cada partida y al cerrar el juego; sin marcar, solo se guardan desde «Opciones».</translation>
    </message>
    <message>
        <source>15:-To check a game, find its line in the player&apos;s history file,
 player1-history.jsonl (to player6) beside Zandor.ini, run
 zandore-sim --replay FILE --game LINE and compare what it prints.</source>
        <translation>15:-Para comprobar una partida, busca su línea en el archivo de historial del jugador,
 player1-history.jsonl (hasta player6) junto a Zandor.ini, ejecuta
 zandore-sim --replay ARCHIVO --game LÍNEA y compara lo que muestra.</translation>
    </message>
    <message>
        <source>16:-Keys: Tab and Shift+Tab move through COINS, the board, the BET and PLAY buttons,
 AUTO SELECT, ERASE and EXTRA BALLS; the arrow keys move on the board; Space or Enter
 marks the number or presses the button. C COINS, A AUTO SELECT, E or Delete ERASE,
 B the next BET, 1 3 5 0 PLAY 1 3 5 10, X EXTRA BALLS, Esc stops Auto Play.
 In &apos;Options&apos; Enter is O.K. and Esc is Cancel.</source>
        <translation>16:-Teclas: Tab y Mayús+Tab recorren MONEDAS, el tablero, los botones APUESTA y JUGAR,
 AL AZAR, BORRAR y BOLAS EXTRA; las flechas se mueven por el tablero; Espacio o Intro
 marcan el número o pulsan el botón. C MONEDAS, A AL AZAR, E o Supr BORRAR,
 B la siguiente APUESTA, 1 3 5 0 JUGAR 1 3 5 10, X BOLAS EXTRA, Esc detiene el Juego automático.
 En «Opciones», Intro es Aceptar y Esc es Cancelar.</translation>
    </message>
    <message>
        <source>17:-The strip below the table shows this sitting (since the game started or another player was chosen):
 its time, games, coins wagered and won, and net; and a game that paid back less than it cost.
 Game menu, Reality Check: off unless you choose every 15, 30 or 60 minutes; then a box shows
 your time and coins at the end of a game, and Auto Play waits for your answer.
 Game menu, Limits: none unless you set them; a loss limit (coins of net loss) and a time limit
 (minutes) for a sitting. Once one is reached, PLAY and Auto Play stop for the rest of the sitting.
 A lower limit holds at once; a raised or removed one from the next start of the game.</source>
        <translation>17:-La franja bajo la mesa muestra esta sesión (desde que empezó el juego o se eligió otro jugador):
 su tiempo, partidas, monedas apostadas y ganadas, y su balance; y una partida que devolvió menos de lo que costó.
 Menú Juego, Aviso de sesión: desactivado salvo que elijas cada 15, 30 o 60 minutos; entonces un cuadro
 muestra tu tiempo y tus monedas al final de una partida, y el Juego automático espera tu respuesta.
 Menú Juego, Límites: ninguno salvo que los fijes; un límite de pérdidas (monedas de pérdida neta) y un límite
 de tiempo (minutos) por sesión. Al alcanzar uno, JUGAR y el Juego automático se detienen el resto de la sesión.
 Un límite más bajo rige al momento; uno subido o quitado, desde el próximo inicio del juego.</translation>
    </message>
    <message>
        <source>18:-Game menu, Volume: every sound at 100% down to 10% of its loudness, remembered.
 Reduced Motion: the balls appear in their places instead of falling, EXTRA BALLS stays lit
 and the winning balls blink slowly. Until you choose, it follows the desktop&apos;s own setting.</source>
        <translation>18:-Menú Juego, Volumen: cada sonido del 100 % al 10 % de su intensidad; se recuerda.
 Movimiento reducido: las bolas aparecen en su sitio en vez de caer, BOLAS EXTRA se queda encendido
 y las bolas ganadoras parpadean despacio. Mientras no elijas, sigue el ajuste del escritorio.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>Nothing in the history file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and a new history is started.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the name it was kept under.</extracomment>
        <translation>No se pudo leer nada del archivo de historial<byte value="xd"/>%1<byte value="xd"/>así que se guardó como<byte value="xd"/>%2<byte value="xd"/>y se empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history file<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the reason.</extracomment>
        <translation>La partida recién jugada no se pudo guardar en el archivo de historial<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>El juego continúa, y se volverá a intentar con cada partida siguiente.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history<byte value="xd"/>%1<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>La partida recién jugada no se pudo guardar en el historial<byte value="xd"/>%1<byte value="xd"/>El juego continúa, y se volverá a intentar con cada partida siguiente.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the link, %2 the error&apos;s number.</extracomment>
        <translation>Error al abrir el enlace a %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ExecuteLink</source>
        <translation>Abrir enlace</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <translation>Lo siento... Has alcanzado el límite, <byte value="xd"/>Pierde un poco más primero<byte value="xd"/>(¡¡¡No debería tardar mucho!!!)</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>No player slot is active.</source>
        <translation>No hay ninguna plaza de jugador activa.</translation>
    </message>
    <message>
        <source>It cannot be read, and writing it anew would lose the games it holds.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>No se puede leer, y reescribirlo borraría las partidas que contiene.</translation>
    </message>
    <message>
        <source>Nothing in it can be read as games, and it could not be moved aside.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>No contiene nada que se pueda leer como partidas, y no se pudo apartar.</translation>
    </message>
    <message>
        <source>The player records file<byte value="xd"/>%1<byte value="xd"/>is larger than %3 MB, far more than records can hold, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under, %3 a size in megabytes.</extracomment>
        <translation>El archivo de registros de jugadores<byte value="xd"/>%1<byte value="xd"/>ocupa más de %3 MB, mucho más de lo que pueden ocupar unos registros, así que se guardó como<byte value="xd"/>%2<byte value="xd"/>y el juego empieza con registros nuevos.</translation>
    </message>
    <message>
        <source>Nothing in the player records file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under.</extracomment>
        <translation>No se pudo leer nada del archivo de registros de jugadores<byte value="xd"/>%1<byte value="xd"/>así que se guardó como<byte value="xd"/>%2<byte value="xd"/>y el juego empieza con registros nuevos.</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME names a folder (as a full path), so there is no folder to keep the records in.</source>
        <extracomment>XDG_CONFIG_HOME and HOME are the names of environment variables and stay as they are.</extracomment>
        <translation>Ni XDG_CONFIG_HOME ni HOME indican una carpeta (como ruta completa), así que no hay ninguna carpeta donde guardar los registros.</translation>
    </message>
    <message>
        <source>It cannot be read, and a save would lose what it holds.</source>
        <extracomment>Why the player records could not be saved; &quot;it&quot; is the records file.</extracomment>
        <translation>No se puede leer, y al guardar se perdería lo que contiene.</translation>
    </message>
    <message>
        <source>The file cannot be read as player records and could not be moved aside.</source>
        <translation>El archivo no se puede leer como registros de jugadores y no se pudo apartar.</translation>
    </message>
    <message>
        <source>No copy of it could be made beside it, so it was left as it was.</source>
        <extracomment>Why a file of the game was not written; &quot;it&quot; is that file, which holds text the game did not write.</extracomment>
        <translation>No se pudo hacer una copia junto a él, así que se dejó como estaba.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <extracomment>Why a file of the game could not be read or written. Here and in the reasons below, &quot;it&quot; is the file.</extracomment>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Se ha agotado la cuota de disco.</translation>
    </message>
    <message>
        <source>The disk is mounted read-only.</source>
        <translation>El disco está montado en modo de solo lectura.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>El disco informó de un error.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>It is a link to something other than a file.</source>
        <translation>Es un enlace a algo que no es un archivo.</translation>
    </message>
    <message>
        <source>A folder is in the way of the file.</source>
        <translation>Hay una carpeta en el lugar del archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Its folder is taken by a file.</source>
        <translation>Un archivo ocupa el lugar de su carpeta.</translation>
    </message>
    <message>
        <source>Its folder could not be made.</source>
        <translation>No se pudo crear su carpeta.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk may be full, or another program may be holding the file.</source>
        <translation>Puede que el disco esté lleno o que otro programa tenga el archivo abierto.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is missing, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Falta el módulo de sonido del juego<byte value="xd"/>%1<byte value="xd"/>así que el juego funciona sin sonido.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is not the one this game was built with: an interrupted install or a faulty disk may have damaged it. It was not loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>El módulo de sonido del juego<byte value="xd"/>%1<byte value="xd"/>no es el que se compiló con este juego: una instalación interrumpida o un disco defectuoso pueden haberlo dañado. No se ha cargado, así que el juego funciona sin sonido.</translation>
    </message>
    <message>
        <source>The game ended while loading its sound module<byte value="xd"/>%1<byte value="xd"/>at its last start, so it is not loaded again, and the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>En el último inicio, el juego terminó mientras cargaba su módulo de sonido<byte value="xd"/>%1<byte value="xd"/>así que no se vuelve a cargar, y el juego funciona sin sonido.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>could not be loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>No se pudo cargar el módulo de sonido del juego<byte value="xd"/>%1<byte value="xd"/>así que el juego funciona sin sonido.</translation>
    </message>
    <message>
        <source>&amp;Sound (unavailable)</source>
        <extracomment>The Sound entry of the Game menu when the sound cannot be played.</extracomment>
        <translation>&amp;Sonido (no disponible)</translation>
    </message>
    <message>
        <source>Installing the game again brings the sound back. Turning the sound off stops this message at later starts.</source>
        <translation>Si vuelve a instalar el juego, recuperará el sonido. Si desactiva el sonido, este mensaje no aparecerá en los próximos inicios.</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Desactivar el sonido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RecordMessages</name>
    <message>
        <source>The player records file<byte value="xd"/>%1<byte value="xd"/>cannot be used.<byte value="xd"/>%2<byte value="xd"/>The game starts with empty records, and nothing can be saved until this is put right.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it cannot be used.</extracomment>
        <translation>El archivo de registros de jugadores<byte value="xd"/>%1<byte value="xd"/>no se puede usar.<byte value="xd"/>%2<byte value="xd"/>El juego empieza con registros vacíos, y no se podrá guardar nada hasta que se solucione.</translation>
    </message>
    <message>
        <source>The player records cannot be kept.<byte value="xd"/>%1<byte value="xd"/>The game starts with empty records, and nothing can be saved until this is put right.</source>
        <extracomment>%1 is the reason the records cannot be kept.</extracomment>
        <translation>Los registros de jugadores no se pueden conservar.<byte value="xd"/>%1<byte value="xd"/>El juego empieza con registros vacíos, y no se podrá guardar nada hasta que se solucione.</translation>
    </message>
    <message>
        <source>The player records could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it could not be saved.</extracomment>
        <translation>No se pudieron guardar los registros de jugadores en<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>El juego continúa, pero lo que no se guardó se perderá al terminar.</translation>
    </message>
    <message>
        <source>The player records could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the reason the records could not be saved.</extracomment>
        <translation>No se pudieron guardar los registros de jugadores.<byte value="xd"/>%1<byte value="xd"/>El juego continúa, pero lo que no se guardó se perderá al terminar.</translation>
    </message>
    <message>
        <source>The setting could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason the setting could not be saved.</extracomment>
        <translation>No se pudo guardar el ajuste en<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Se mantiene hasta que termine el juego.</translation>
    </message>
    <message>
        <source>The setting could not be saved.<byte value="xd"/>%1<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the reason the setting could not be saved.</extracomment>
        <translation>No se pudo guardar el ajuste.<byte value="xd"/>%1<byte value="xd"/>Se mantiene hasta que termine el juego.</translation>
    </message>
</context>
<context>
    <name>StartGuard</name>
    <message>
        <source>The computer &quot;%1&quot; may be running the game on these player records: its lock file is<byte value="xd"/>%2<byte value="xd"/>If the game runs there, playing here as well would save over its records.<byte value="xd"/>Start the game here anyway?</source>
        <extracomment>%1 is the other computer&apos;s name, %2 the lock file&apos;s name.</extracomment>
        <translation>Puede que el ordenador «%1» esté ejecutando el juego con estos registros de jugadores: su archivo de bloqueo es<byte value="xd"/>%2<byte value="xd"/>Si el juego se ejecuta allí, jugar también aquí sobrescribiría sus registros.<byte value="xd"/>¿Iniciar el juego aquí de todos modos?</translation>
    </message>
    <message>
        <source>Start Anyway</source>
        <translation>Iniciar de todos modos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Another copy of the game seems to be running (process %1), but it does not answer.<byte value="xd"/>Its lock file is<byte value="xd"/>%2<byte value="xd"/>If no other copy runs, delete that file and start again.</source>
        <extracomment>%1 is the other copy&apos;s process number, %2 the lock file&apos;s name.</extracomment>
        <translation>Parece que otra copia del juego está en marcha (proceso %1), pero no responde.<byte value="xd"/>Su archivo de bloqueo es<byte value="xd"/>%2<byte value="xd"/>Si no hay otra copia en marcha, borra ese archivo y vuelve a empezar.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file<byte value="xd"/>%1<byte value="xd"/>cannot be replaced.<byte value="xd"/>If no other copy of the game runs, delete that file and start again.</source>
        <extracomment>%1 is the lock file&apos;s name.</extracomment>
        <translation>El juego no puede iniciarse: su archivo de bloqueo<byte value="xd"/>%1<byte value="xd"/>no se puede reemplazar.<byte value="xd"/>Si no hay ninguna otra copia del juego en marcha, borra ese archivo y vuelve a empezar.</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>B for the next bet</source>
        <extracomment>The keys that press a BET button, in its tooltip. B is the key and stays B.</extracomment>
        <translation>B para la siguiente apuesta</translation>
    </message>
    <message>
        <source>EXTRA BALLS</source>
        <extracomment>The button that drops the three extra balls a winning flute earned.</extracomment>
        <translation>BOLAS EXTRA</translation>
    </message>
    <message>
        <source>Auto play</source>
        <extracomment>The table&apos;s status panel while auto-play plays games one after another by itself.</extracomment>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>COINS</source>
        <extracomment>The button that inserts coins into the player&apos;s credit.</extracomment>
        <translation>MONEDAS</translation>
    </message>
    <message>
        <source>PLAY 10</source>
        <extracomment>PLAY n plays a game on n flutes, the ten columns the balls fall into.</extracomment>
        <translation>JUGAR 10</translation>
    </message>
    <message>
        <source>BET 10</source>
        <extracomment>BET n bets n coins on each flute played.</extracomment>
        <translation>APUESTA 10</translation>
    </message>
    <message>
        <source>PLAY 5</source>
        <translation>JUGAR 5</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>APUESTA 5</translation>
    </message>
    <message>
        <source>PLAY 3</source>
        <translation>JUGAR 3</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>APUESTA 2</translation>
    </message>
    <message>
        <source>PLAY 1</source>
        <translation>JUGAR 1</translation>
    </message>
    <message>
        <source>BET 1</source>
        <translation>APUESTA 1</translation>
    </message>
    <message>
        <source>ERASE</source>
        <extracomment>The button that clears the player&apos;s marked numbers.</extracomment>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>E or Delete</source>
        <extracomment>The keys that press ERASE, in its tooltip: E stays E; Delete is the key as the keyboard names it.</extracomment>
        <translation>E o Supr</translation>
    </message>
    <message>
        <source>AUTO SELECT</source>
        <extracomment>The button that marks numbers for the player at random.</extracomment>
        <translation>AL AZAR</translation>
    </message>
    <message>
        <source>Flutes</source>
        <extracomment>The ball area: the ten columns each game&apos;s balls fall into.</extracomment>
        <translation>Tubos</translation>
    </message>
    <message>
        <source>Credit</source>
        <extracomment>The panel of the player&apos;s credit, in coins.</extracomment>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Win</source>
        <extracomment>The panel of what the last game won, in coins (a noun).</extracomment>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The panel of the game&apos;s whole bet, in coins (a noun).</extracomment>
        <translation>Apuesta</translation>
    </message>
</context>
<context>
    <name>zandore::AboutZandore</name>
    <message>
        <source>See More Slots At :-</source>
        <extracomment>Leads to the button beside it, which opens the game&apos;s README.</extracomment>
        <translation>Más juegos en :-</translation>
    </message>
    <message>
        <source>The Zandore README</source>
        <translation>El README de Zandore</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Slot_Zandore
Version %1</source>
        <extracomment>The game&apos;s name above its version; %1 is the version&apos;s number.</extracomment>
        <translation>Slot_Zandore
Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zandore::AutoPlayDialog</name>
    <message>
        <source> coins</source>
        <extracomment>After the number of coins in a box; its blank keeps them apart.</extracomment>
        <translation> monedas</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>PLAY %1 at BET %2: %3 coins a game, on the marked spots.</source>
        <extracomment>PLAY and BET are the table&apos;s buttons; %1 the flutes played, %2 the bet, %3 what a game costs. A spot is a number the player marks.</extracomment>
        <translation>JUGAR %1 con APUESTA %2: %3 monedas por partida, con los números marcados.</translation>
    </message>
    <message>
        <source>Games to play</source>
        <translation>Partidas a jugar</translation>
    </message>
    <message>
        <source>Stop when one game wins at least</source>
        <translation>Parar si una partida gana al menos</translation>
    </message>
    <message>
        <source>Stop when the credit falls below</source>
        <translation>Parar si el crédito baja de</translation>
    </message>
    <message>
        <source>Esc or a click on the table stops it before the next game.</source>
        <translation>Esc o un clic en la mesa lo detiene antes de la siguiente partida.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zandore::BallView</name>
    <message>
        <source>Sorry but an Unexpected Error has Occured,results may not be as expected !!Keep clicking and hopefully this message will eventually go.</source>
        <extracomment>Shown when the blinking of the winning balls fails; the game goes on.</extracomment>
        <translation>Lo sentimos, pero se ha producido un error inesperado, ¡¡puede que los resultados no sean los esperados!! Sigue haciendo clic y, con suerte, este mensaje acabará desapareciendo.</translation>
    </message>
</context>
<context>
    <name>zandore::CreditChart</name>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>wagered %1</source>
        <extracomment>Above a bar of the coins wagered; %1 is how many.</extracomment>
        <translation>apostado %1</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>Above a bar of the coins won; %1 is how many.</extracomment>
        <translation>ganado %1</translation>
    </message>
</context>
<context>
    <name>zandore::FirstRunCard</name>
    <message>
        <source>First Steps</source>
        <extracomment>The title of the card that shows a new player the first steps, and the Help box&apos;s button that shows it again.</extracomment>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>1. Click COINS: each click puts five coins into your CREDIT.</source>
        <extracomment>The first of four steps on the card a new player sees. COINS and CREDIT are the table&apos;s button and panel, named by the words painted on them.</extracomment>
        <translation>1. Haz clic en MONEDAS: cada clic añade cinco monedas a tu CRÉDITO.</translation>
    </message>
    <message>
        <source>2. Mark 3 to 10 numbers on the board, or click AUTO SELECT.</source>
        <extracomment>A step of the card. AUTO SELECT is the table&apos;s button that marks random numbers.</extracomment>
        <translation>2. Marca de 3 a 10 números en el tablero, o haz clic en AL AZAR.</translation>
    </message>
    <message>
        <source>3. Choose BET 1, 2, 5 or 10: the coins you bet on each flute.</source>
        <extracomment>A step of the card. BET 1 to BET 10 are the table&apos;s buttons; a flute is one column of the ball area, with its own draw of 20 balls.</extracomment>
        <translation>3. Elige APUESTA 1, 2, 5 o 10: las monedas que apuestas en cada tubo.</translation>
    </message>
    <message>
        <source>4. Press PLAY 1, 3, 5 or 10 to play that many flutes, each with its own draw of 20 balls.</source>
        <extracomment>A step of the card. PLAY 1 to PLAY 10 are the table&apos;s buttons.</extracomment>
        <translation>4. Pulsa JUGAR 1, 3, 5 o 10 para jugar ese número de tubos, cada uno con su propio sorteo de 20 bolas.</translation>
    </message>
    <message>
        <source>A flute wins when its hits rise above the line drawn across the flutes. A ball marked W is wild: it counts as a hit and doubles most prizes.</source>
        <extracomment>On the card: the line drawn across the flutes, and the rare wild ball with a W on it.</extracomment>
        <translation>Un tubo gana cuando sus aciertos superan la línea trazada sobre los tubos. Una bola marcada con una W es una bola comodín: cuenta como acierto y duplica la mayoría de los premios.</translation>
    </message>
    <message>
        <source>Your credit is kept when you close Options with O.K., or after every game with Keep Credit Between Runs. Without either, the next start brings back the credit last kept.</source>
        <extracomment>On the card. Options is the menu entry, O.K. the button that closes it saving; Keep Credit Between Runs is the switch below this text and in the Game menu.</extracomment>
        <translation>Tu crédito se guarda cuando cierras «Opciones» con Aceptar, o tras cada partida con «Conservar el crédito al cerrar». Si no, el próximo inicio recupera el último crédito guardado.</translation>
    </message>
    <message>
        <source>Click, or press Enter, Space or Esc, to begin. Help shows this card again.</source>
        <extracomment>At the foot of the card: how to put it away, and that the Help menu shows it again.</extracomment>
        <translation>Haz clic, o pulsa Intro, Espacio o Esc, para empezar. Ayuda vuelve a mostrar esta tarjeta.</translation>
    </message>
</context>
<context>
    <name>zandore::HistoryWindow</name>
    <message>
        <source>W</source>
        <extracomment>Marks a flute whose wild ball came to rest; the legend under the list explains it.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The columns of the list of games: a spot is a number the player marks, a flute one round of a game.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Flutes</source>
        <translation>Tubos</translation>
    </message>
    <message>
        <source>Hits by flute</source>
        <translation>Aciertos por tubo</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Hits by flute: W the wild ball came to rest, + the flute took the extra balls.</source>
        <translation>Aciertos por tubo: W = la bola comodín quedó en el tubo; + = el tubo recibió las bolas extra.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>Drops the selected game&apos;s balls again on the table; Esc or a click on the table ends it.</source>
        <translation>Vuelve a dejar caer en la mesa las bolas de la partida elegida; Esc o un clic en la mesa la termina.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Writes the listed games, a row for each flute, and how often each number was drawn as two CSV files.</source>
        <translation>Escribe en dos archivos CSV las partidas de la lista, una fila por tubo, y cuántas veces salió cada número.</translation>
    </message>
    <message>
        <source>Export the games</source>
        <extracomment>The filter keeps its pattern in brackets.</extracomment>
        <translation>Exportar las partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>Historial: %1</translation>
    </message>
    <message>
        <source>%1    wagered %2    won %3    net %4    return %5</source>
        <extracomment>%1 is how many games, %2 to %4 coins, %5 the share of the wagers won back, in per cent.</extracomment>
        <translation>%1    apostado %2    ganado %3    balance %4    retorno %5</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A return in per cent; %1 is its figure.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The games could not be exported to %1.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason.</extracomment>
        <translation>No se pudieron exportar las partidas a %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The games were exported to %1, but the number counts could not be written to %2.<byte value="xd"/>%3</source>
        <extracomment>%1 and %2 are the names of the two files, %3 the reason.</extracomment>
        <translation>Las partidas se exportaron a %1, pero el recuento de cada número no se pudo escribir en %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The games were exported to %1,<byte value="xd"/>and how often each number was drawn to %2.</source>
        <extracomment>%1 and %2 are the names of the two files.</extracomment>
        <translation>Las partidas se exportaron a %1,<byte value="xd"/>y cuántas veces salió cada número, a %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>This game cannot be replayed: it was kept without the seed that draws it again.</source>
        <translation>Esta partida no se puede repetir: se guardó sin la semilla que la vuelve a sortear.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its row holds no game the table could have played (its spots, bet or flutes are out of range). The history file may have been edited.</source>
        <translation>Esta partida no se puede repetir: su fila no contiene ninguna partida que la mesa hubiera podido jugar (números, apuesta o tubos fuera de rango). Puede que el archivo de historial se haya editado.</translation>
    </message>
    <message>
        <source>This game is not replayed: drawn again from its seed, its balls differ from the ones its row records. The history file may have been edited, or written by another version of the game.</source>
        <translation>Esta partida no se repite: sorteada de nuevo a partir de su semilla, sus bolas no son las que registra su fila. Puede que el archivo de historial se haya editado, o que lo haya escrito otra versión del juego.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
</context>
<context>
    <name>zandore::LimitsDialog</name>
    <message>
        <source>none</source>
        <extracomment>Shown in a limit&apos;s box when it is 0: no limit.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Limits for %1&apos;s sittings. Once one is reached, PLAY and auto-play
stay closed until another player is chosen or the game starts again.</source>
        <extracomment>%1 is the player&apos;s name; a sitting lasts from the game&apos;s start, or the choice of a player, to its end. PLAY is the table&apos;s button.</extracomment>
        <translation>Límites para las sesiones de %1. Al alcanzar uno, JUGAR y el juego automático
quedan bloqueados hasta que se elija otro jugador o el juego se inicie de nuevo.</translation>
    </message>
    <message>
        <source>Loss limit (net loss)</source>
        <translation>Límite de pérdidas (pérdida neta)</translation>
    </message>
    <message>
        <source> coins</source>
        <extracomment>After a number of coins in a box; its blank keeps them apart.</extracomment>
        <translation> monedas</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After a number of minutes in a box; its blank keeps them apart.</extracomment>
        <translation> minutos</translation>
    </message>
    <message>
        <source>In force now: loss %1, time %2.</source>
        <extracomment>%1 is the loss limit, %2 the time limit, each &quot;none&quot; or a figure with its unit.</extracomment>
        <translation>En vigor ahora – pérdidas: %1; tiempo: %2.</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 monedas</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>A raised or removed limit takes effect the next time the game starts.</source>
        <translation>Un límite subido o quitado se aplica la próxima vez que se inicie el juego.</translation>
    </message>
    <message>
        <source>A lower limit holds at once; a raised or removed one waits for the next start.</source>
        <translation>Un límite más bajo rige al momento; uno subido o quitado espera al próximo inicio.</translation>
    </message>
</context>
<context>
    <name>zandore::Menus</name>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>Stop &amp;Auto Play</source>
        <translation>Detener juego &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Auto Play...</source>
        <translation>Juego &amp;automático...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Payout Schedule</source>
        <translation>Tabla de &amp;premios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Keep Credit Between Runs</source>
        <translation>&amp;Conservar el crédito al cerrar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>PLAYER %1</source>
        <extracomment>Who a window is about when the player has no name; %1 is the player&apos;s slot, 1 to 6.</extracomment>
        <translation>JUGADOR %1</translation>
    </message>
    <message>
        <source>Reduced &amp;Motion</source>
        <translation>Movimiento &amp;reducido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Volu&amp;men</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>After a volume&apos;s figure, as in &quot;50%&quot;; write it as your language writes a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Shows the table over the whole screen, without the window&apos;s frame.</extracomment>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the window and the table in it one step larger.</extracomment>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the window and the table in it one step smaller.</extracomment>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>Gives the window and the table their own size again (100 %).</extracomment>
        <translation>&amp;Tamaño real</translation>
    </message>
</context>
<context>
    <name>zandore::OptionsWindow</name>
    <message>
        <source>Slot_Zandore</source>
        <translation>Slot_Zandore</translation>
    </message>
    <message>
        <source>Current Player    %1</source>
        <translation>Jugador actual    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Jugador actual   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Jugador actual  %1</translation>
    </message>
    <message>
        <source>Zandore Options</source>
        <translation>Opciones de Zandore</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>The name box sits in the run of blanks, so the two parts must stay at either end.</extracomment>
        <translation>Escribe el nombre                                      y pulsa Intro</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <extracomment>The speed at which the balls are drawn.</extracomment>
        <translation>Velocidad del sorteo</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <extracomment>The name a screen reader gives a speed button; %1 is the speed, 1 (fastest) to 5.</extracomment>
        <translation>Velocidad %1</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under a row of speed buttons, fastest at the left: the two words stay at either end.</extracomment>
        <translation>&lt;&lt;&lt;Más rápido                       Más lento&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Fast credit</source>
        <extracomment>The name a screen reader gives the button, a picture, that fills the credit at once.</extracomment>
        <translation>Recarga rápida</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>Aceptar: cerrar y guardar cambios</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Borrar datos del jugador actual  (%1)</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Partidas jugadas  </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Partidas jugadas      </translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Partidas jugadas        %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total apostado    </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total apostado        </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Total apostado          %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total ganado   </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total ganado       </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Total ganado                %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Ganancia/Pérdida   </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Ganancia/Pérdida    </translation>
    </message>
    <message>
        <source>Winning/Losing           %1</source>
        <translation>Ganancia/Pérdida         %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <extracomment>The share of the wagers paid back to the player, in per cent; %1 is that share.</extracomment>
        <translation>Retorno al jugador     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Retorno al jugador </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Retorno al jugador     %1 %</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total invertido     </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total invertido    </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Total invertido            %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>No se ha escrito nada</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <extracomment>The share of the wagers paid back to the player, in per cent.</extracomment>
        <translation>Retorno al jugador     – %</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>%1 is the speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Velocidad actual =   %1</translation>
    </message>
</context>
<context>
    <name>zandore::PaySheet</name>
    <message>
        <source>returns</source>
        <extracomment>The heading of the row of returns: the share of all bets each spot count pays back. A word too long for its room may break over two lines (&quot;Auszahlungs-&quot; and &quot;quote&quot; on the next).</extracomment>
        <translation>retorno</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <extracomment>The chance of a prize: one flute in %1 wins it.</extracomment>
        <translation>1 en %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A return in per cent; %1 is its figure.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>spots marked</source>
        <extracomment>Over the columns: how many numbers the player marked.</extracomment>
        <translation>números marcados</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>Beside the rows: how many of the player&apos;s numbers were drawn.</extracomment>
        <translation>aciertos</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The colour the hits that win the extra balls are printed in, on the sheet above.</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>The numbers marked in %1 are the hits needed to win the 3 extra balls.</source>
        <extracomment>%1 is the word for red, printed in red.</extracomment>
        <translation>Las cifras marcadas en %1 son los aciertos necesarios para ganar las 3 bolas extra.</translation>
    </message>
    <message>
        <source>Balls marked with a W are wild balls and pay double when used.</source>
        <extracomment>W is the letter on the wild ball drawn beside this note.</extracomment>
        <translation>Las bolas marcadas con una W son bolas comodín y pagan el doble cuando se usan.</translation>
    </message>
    <message>
        <source>Under each prize: its chance on a flute played. Returns: the share of all bets paid back.</source>
        <extracomment>A flute is one round of the game, with its own draw; a game plays 1 to 10 of them.</extracomment>
        <translation>Bajo cada premio: su probabilidad por tubo jugado. Retorno: la parte de todas las apuestas que se devuelve.</translation>
    </message>
    <message>
        <source>Both are long-run averages, exact from the rules. The flutes of one game share the</source>
        <extracomment>This line and the next read as one sentence broken over two lines.</extracomment>
        <translation>Ambos son promedios a largo plazo, exactos según las reglas. Los tubos de una partida comparten el</translation>
    </message>
    <message>
        <source>count that keeps wild balls rare, which changes no average.</source>
        <translation>contador que hace raras las bolas comodín, lo que no cambia ningún promedio.</translation>
    </message>
    <message>
        <source>close pay sheet</source>
        <translation>cerrar tabla de premios</translation>
    </message>
    <message>
        <source>Payout  Schedule </source>
        <translation>Tabla de premios </translation>
    </message>
</context>
<context>
    <name>zandore::RealityCheckDialog</name>
    <message>
        <source>Reality Check</source>
        <translation>Aviso de sesión</translation>
    </message>
    <message>
        <source>Show how long you have played, and what it has cost,
at the end of a game once this much time has passed:</source>
        <translation>Mostrar cuánto tiempo llevas jugando y cuánto te ha costado
al final de una partida, una vez pasado este tiempo:</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>How often the reality check shows; its singular reads without a figure: &quot;Every minute&quot;.</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minute(s)</source>
        <translation>
            <numerusform>Cada minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Sitting</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <extracomment>%1 is a number of minutes, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s)</source>
        <extracomment>%1 is a number of games, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 partida</numerusform>
            <numerusform>%1 partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>wagered %1, won %2, net %3</source>
        <extracomment>A sitting&apos;s coins: %1 wagered, %2 won, %3 the net result (won less wagered).</extracomment>
        <translation>apostado %1, ganado %2, balance %3</translation>
    </message>
    <message numerus="yes">
        <source>Sitting %1:%2   %3 game(s)   wagered %4   won %5   net %6</source>
        <extracomment>The strip below the table. A sitting is the player&apos;s session at the table: %1:%2 its hours and minutes, %3 the games played (this number chooses the plural form), %4 the coins wagered, %5 won, %6 the net result.</extracomment>
        <translation>
            <numerusform>Sesión %1:%2   %3 partida   apostado %4   ganado %5   balance %6</numerusform>
            <numerusform>Sesión %1:%2   %3 partidas   apostado %4   ganado %5   balance %6</numerusform>
        </translation>
    </message>
    <message>
        <source>last game: won %1 for %2, net %3</source>
        <extracomment>Beside the strip when the last game paid back less than it cost: %1 coins won, %2 its cost, %3 the net.</extracomment>
        <translation>última partida: ganó %1, costó %2, balance %3</translation>
    </message>
    <message>
        <source>You have played for %1: %2, %3.</source>
        <extracomment>%1 is the time played (&quot;30 minutes&quot;), %2 the games played (&quot;64 games&quot;), %3 the coins (&quot;wagered 640, won 585, net -55&quot;).</extracomment>
        <translation>Llevas jugando %1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Your time limit of %1 minute(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of minutes the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Se ha alcanzado tu límite de tiempo de %1 minuto para esta sesión.</numerusform>
            <numerusform>Se ha alcanzado tu límite de tiempo de %1 minutos para esta sesión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your loss limit of %1 coin(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of coins the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Se ha alcanzado tu límite de pérdidas de %1 moneda para esta sesión.</numerusform>
            <numerusform>Se ha alcanzado tu límite de pérdidas de %1 monedas para esta sesión.</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY and auto-play are closed for the rest of the sitting.</source>
        <extracomment>PLAY names the table&apos;s play buttons.</extracomment>
        <translation>JUGAR y el juego automático quedan bloqueados el resto de la sesión.</translation>
    </message>
</context>
<context>
    <name>zandore::SittingWindows</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Reality Check...</source>
        <translation>A&amp;viso de sesión...</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Límites...</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Dejar de jugar</translation>
    </message>
    <message>
        <source>The limits are saved. A limit you raised or removed takes effect the next time the game starts;<byte value="xd"/>until then the one in force still holds.</source>
        <translation>Los límites se han guardado. Un límite que subiste o quitaste se aplica la próxima vez que se inicie el juego;<byte value="xd"/>hasta entonces sigue rigiendo el que está en vigor.</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Límite alcanzado</translation>
    </message>
</context>
<context>
    <name>zandore::StatisticsWindow</name>
    <message>
        <source>p &lt; %1</source>
        <extracomment>A p-value of a statistical test; %1 is its figure.</extracomment>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p &gt; %1</source>
        <translation>p &gt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: drawn %2 time(s), expected %3</source>
        <extracomment>What a screen reader says of a number of the board: %1 the number, %2 how often it was drawn, %3 how often a fair draw would bring it.</extracomment>
        <translation>
            <numerusform>%1: salió %2 vez, se esperaban %3</numerusform>
            <numerusform>%1: salió %2 veces, se esperaban %3</numerusform>
        </translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look unusual. Check a game with Replay in the History window: it draws the game again from its seed.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 con %2 grados de libertad, %3: el sorteo parece inusual. Comprueba una partida con Repetición en la ventana Historial: vuelve a sortear la partida a partir de su semilla.</translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look like a fair draw.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 con %2 grados de libertad, %3: el sorteo parece justo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would see %5 %–%6 %.</source>
        <extracomment>%1 how many spots (numbers marked), %2 the share of the bets won back in per cent, %3 the flutes played, %4 the share the odds give, %5 and %6 the range most players would see.</extracomment>
        <translation>
            <numerusform>%1 números: %2 % en %3 tubo; las probabilidades dan %4 %, y el 95 % de los jugadores vería %5 %–%6 %.</numerusform>
            <numerusform>%1 números: %2 % en %3 tubos; las probabilidades dan %4 %, y el 95 % de los jugadores vería %5 %–%6 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>How often each number came among the first 20 balls of every played flute</source>
        <translation>Cuántas veces salió cada número entre las 20 primeras bolas de cada tubo jugado</translation>
    </message>
    <message>
        <source>Each number shows its count; the stronger its shade, the more often it came. %2 and a red rim mark the %1 most-drawn numbers (hot), %3 and a blue rim the %1 least-drawn (cold). Past draws do not change the next draw: every number has the same chance in every flute.</source>
        <extracomment>%1 is how many numbers are marked hot, and as many cold; %2 and %3 are the signs drawn in the corner of a hot and of a cold number.</extracomment>
        <translation>Cada número muestra su recuento; cuanto más intenso su color, más veces salió. %2 y un borde rojo marcan los %1 números más sorteados (calientes), %3 y un borde azul los %1 menos sorteados (fríos). Los sorteos pasados no cambian el siguiente: cada número tiene la misma probabilidad en cada tubo.</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Estadísticas: %1</translation>
    </message>
    <message>
        <source>Drawing the kept games again from their seeds...</source>
        <translation>Volviendo a sortear las partidas guardadas a partir de sus semillas...</translation>
    </message>
    <message>
        <source>hot: among the %1 most drawn</source>
        <extracomment>%1 is how many numbers are marked hot.</extracomment>
        <translation>caliente: entre los %1 más sorteados</translation>
    </message>
    <message>
        <source>cold: among the %1 least drawn</source>
        <extracomment>%1 is how many numbers are marked cold.</extracomment>
        <translation>frío: entre los %1 menos sorteados</translation>
    </message>
    <message>
        <source>No game kept with its seed yet: there is no draw to test.</source>
        <translation>Aún no hay ninguna partida guardada con su semilla: no hay sorteo que comprobar.</translation>
    </message>
    <message numerus="yes">
        <source>The wild ball came among the first 20 balls of %1 flute(s) of %2; a fair draw brings it %3 times on average.</source>
        <extracomment>%1 how many flutes the wild ball came in, %2 the flutes played, %3 how many a fair draw would bring.</extracomment>
        <translation>
            <numerusform>La bola comodín salió entre las 20 primeras bolas en %1 tubo de %2; un sorteo justo la trae %3 veces de media.</numerusform>
            <numerusform>La bola comodín salió entre las 20 primeras bolas en %1 tubos de %2; un sorteo justo la trae %3 veces de media.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 game(s) kept with their seeds, drawn again by the game&apos;s own replay.</source>
        <extracomment>A seed is what draws a game again; %1 is how many games.</extracomment>
        <translation>
            <numerusform>De %1 partida guardada con su semilla, sorteada de nuevo por la propia repetición del juego.</numerusform>
            <numerusform>De %1 partidas guardadas con sus semillas, sorteadas de nuevo por la propia repetición del juego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) without a seed are left out.</source>
        <translation>
            <numerusform>Se excluye %1 partida sin semilla.</numerusform>
            <numerusform>Se excluyen %1 partidas sin semilla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) whose seed does not draw what they recorded are left out.</source>
        <translation>
            <numerusform>Se excluye %1 partida cuya semilla no reproduce lo que registró.</numerusform>
            <numerusform>Se excluyen %1 partidas cuya semilla no reproduce lo que registraron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Zandore</name>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name.</extracomment>
        <translation>Jugador actual       %1</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <extracomment>Added to the main window&apos;s title while a kept game is shown again.
----------
The table&apos;s status panel while a kept game is shown again.</extracomment>
        <translation>REPETICIÓN</translation>
    </message>
    <message>
        <source>                             K      E      N       O             K      E       N      O</source>
        <extracomment>The main window&apos;s title before a player is chosen: the game&apos;s name, spaced out twice.</extracomment>
        <translation>                             K      E      N       O             K      E       N      O</translation>
    </message>
    <message>
        <source>credit</source>
        <extracomment>The credit panel&apos;s caption until the player&apos;s credit is shown in it.</extracomment>
        <translation>crédito</translation>
    </message>
    <message>
        <source>LAST GAME</source>
        <extracomment>The table&apos;s status panel during the last game of an auto-play run.</extracomment>
        <translation>ÚLTIMA PARTIDA</translation>
    </message>
    <message>
        <source>YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS<byte value="xd"/> CLICK ON COINS BUTTON</source>
        <extracomment>COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>NO TIENES CRÉDITO... AÑADE MONEDAS<byte value="xd"/> HAZ CLIC EN EL BOTÓN MONEDAS</translation>
    </message>
    <message numerus="yes">
        <source>Flute %1: %n hits</source>
        <extracomment>A flute is one column of the ball area, with its own draw of 20 balls; %1 is its number, %n the balls it caught that match the player&apos;s numbers. Read by a screen reader after a game.</extracomment>
        <translation>
            <numerusform>Tubo %1: %n acierto</numerusform>
            <numerusform>Tubo %1: %n aciertos</numerusform>
        </translation>
    </message>
    <message>
        <source>wild ball</source>
        <extracomment>The flute caught the wild ball, the rare ball that doubles most prizes.</extracomment>
        <translation>bola comodín</translation>
    </message>
    <message>
        <source>extra balls</source>
        <extracomment>The flute earned extra balls, three more balls the player drops with a button.</extracomment>
        <translation>bolas extra</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>%1 is the number of coins the flute won.</extracomment>
        <translation>ganó %1</translation>
    </message>
    <message>
        <source>%1 (key: %2)</source>
        <extracomment>A button&apos;s tooltip: %1 is the button&apos;s name, %2 the key or keys that press it.</extracomment>
        <translation>%1 (tecla: %2)</translation>
    </message>
    <message>
        <source>%1 hits pays</source>
        <extracomment>What a screen reader calls a prize panel, followed by the prize it shows; %1 is a number of hits, 2 or more: matches between the player&apos;s numbers and the balls that fell into one flute.</extracomment>
        <translation>%1 aciertos pagan</translation>
    </message>
    <message>
        <source>Game over, won %1, credit %2. %3.</source>
        <extracomment>Told to a screen reader after a game: %1 the coins it won, %2 the credit now, %3 each played flute&apos;s result.</extracomment>
        <translation>Fin de la partida: ganó %1, crédito %2. %3.</translation>
    </message>
    <message>
        <source>MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>¡¡MARCA DE 3 A 10 NÚMEROS (haz clic en las bolas numeradas)!!</translation>
    </message>
    <message>
        <source>You Are Trying To Bet  %1<byte value="xd"/>Coins...But You Only Have  %2<byte value="xd"/>Use COINS Button To Insert More Credit</source>
        <extracomment>%1 is the game&apos;s whole bet in coins, %2 the player&apos;s credit. COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>Intentas apostar  %1<byte value="xd"/>monedas... pero solo tienes  %2<byte value="xd"/>Usa el botón MONEDAS para añadir más crédito</translation>
    </message>
    <message>
        <source>Sitting</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the sitting: the player&apos;s session at the table so far.</extracomment>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Last game</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the last game.</extracomment>
        <translation>Última partida</translation>
    </message>
</context>
</TS>
