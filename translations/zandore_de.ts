<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoPlay</name>
    <message numerus="yes">
        <source>AUTO PLAY: %n GAME(S) PLAYED</source>
        <extracomment>Added to the main window&apos;s title when an auto-play run has played all its games.</extracomment>
        <translation>
            <numerusform>AUTOMATISCH GESPIELT: %n SPIEL</numerusform>
            <numerusform>AUTOMATISCH GESPIELT: %n SPIELE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A WIN OF %1 OR MORE</source>
        <extracomment>%1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIEL GESTOPPT: GEWINN VON %1 ODER MEHR</numerusform>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIELEN GESTOPPT: GEWINN VON %1 ODER MEHR</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): CREDIT BELOW %1</source>
        <extracomment>%1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIEL GESTOPPT: GUTHABEN UNTER %1</numerusform>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIELEN GESTOPPT: GUTHABEN UNTER %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): NOT ENOUGH CREDIT FOR THE NEXT GAME</source>
        <translation>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIEL GESTOPPT: GUTHABEN REICHT NICHT FÜR DAS NÄCHSTE SPIEL</numerusform>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIELEN GESTOPPT: GUTHABEN REICHT NICHT FÜR DAS NÄCHSTE SPIEL</numerusform>
        </translation>
    </message>
    <message>
        <source>AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>AUTOMATISCHES SPIELEN GESTOPPT: WÄHLEN SIE 3 BIS 10 ZAHLEN</translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S)</source>
        <extracomment>The player ended the run.</extracomment>
        <translation>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIEL GESTOPPT</numerusform>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIELEN GESTOPPT</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A LIMIT WAS REACHED</source>
        <extracomment>A limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIEL GESTOPPT: EIN LIMIT IST ERREICHT</numerusform>
            <numerusform>AUTOMATISCHES SPIELEN NACH %n SPIELEN GESTOPPT: EIN LIMIT IST ERREICHT</numerusform>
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
            <numerusform>Automatisches Spielen beendet: %n Spiel gespielt</numerusform>
            <numerusform>Automatisches Spielen beendet: %n Spiele gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a win of %1 or more</source>
        <extracomment>The strip below the table: %1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>Automatisches Spielen gestoppt: Gewinn ab %1</translation>
    </message>
    <message>
        <source>Auto Play stopped: credit below %1</source>
        <extracomment>The strip below the table: %1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>Automatisches Spielen gestoppt: Guthaben unter %1</translation>
    </message>
    <message>
        <source>Auto Play stopped: not enough credit</source>
        <extracomment>The strip below the table: the credit did not cover the run&apos;s next game.</extracomment>
        <translation>Automatisches Spielen gestoppt: zu wenig Guthaben</translation>
    </message>
    <message>
        <source>Auto Play stopped: mark 3 to 10 spots</source>
        <extracomment>The strip below the table. A spot is a number the player marks on the board.</extracomment>
        <translation>Automatisches Spielen gestoppt: 3 bis 10 Zahlen wählen</translation>
    </message>
    <message numerus="yes">
        <source>Auto Play stopped after %n game(s)</source>
        <extracomment>The strip below the table: the player ended the run.</extracomment>
        <translation>
            <numerusform>Automatisches Spielen nach %n Spiel gestoppt</numerusform>
            <numerusform>Automatisches Spielen nach %n Spielen gestoppt</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a limit was reached</source>
        <extracomment>The strip below the table: a limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>Automatisches Spielen gestoppt: Limit erreicht</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1:-Insert some credit via the coins button or the Fast credit button in 
 the &apos;Options&apos; menu.</source>
        <extracomment>A spot is a number the player marks; a flute is one round of the game, with its own 20-ball draw. The words in capitals are the table&apos;s buttons and panels.</extracomment>
        <translation>1:-Laden Sie Guthaben mit MÜNZEN oder mit Sofortguthaben im 
 Menü „Optionen“ auf.</translation>
    </message>
    <message>
        <source>2:-Click on the numbered balls until
 you have the desired amount of SPOTS marked,(from 3 to 10)</source>
        <translation>2:-Klicken Sie auf die nummerierten Kugeln, bis
 Sie die gewünschte Anzahl ZAHLEN angekreuzt haben (3 bis 10)</translation>
    </message>
    <message>
        <source>3:-Click on desired BET(BET 1 through to BET 10), 
 This is the amount you will be betting on each FLUTE </source>
        <translation>3:-Klicken Sie auf den gewünschten EINSATZ (EINSATZ 1 bis EINSATZ 10). 
 Das ist der Betrag, den Sie auf jede RÖHRE setzen </translation>
    </message>
    <message>
        <source>4:-Clicking on AUTO SELECT generates your numbers for you.</source>
        <translation>4:-Ein Klick auf QUICKTIPP wählt Ihre Zahlen für Sie aus.</translation>
    </message>
    <message>
        <source>5:-Click on PLAY 1,Play 3,Play 5,or PLAY 10:-
 PLAY 1 plays only the 1st.FLUTE.
 PLAY 3 plays the First 3 FLUTES and so on.</source>
        <translation>5:-Klicken Sie auf SPIEL 1, SPIEL 3, SPIEL 5 oder SPIEL 10:-
 SPIEL 1 spielt nur die 1. RÖHRE.
 SPIEL 3 spielt die ersten 3 RÖHREN und so weiter.</translation>
    </message>
    <message>
        <source>6:-If amount of HITS exceed the line by &gt; 1  then you will be awarded 3 extra balls.</source>
        <translation>6:-Übertrifft die Zahl der TREFFER die Linie um &gt; 1, erhalten Sie 3 Extrakugeln.</translation>
    </message>
    <message>
        <source>7:-Any WILD ball included in a win results in the prize being doubled.</source>
        <translation>7:-Gehört eine JOKERKUGEL zu einem Gewinn, wird der Gewinn verdoppelt.</translation>
    </message>
    <message>
        <source>8:-To change the amount of SPOTS marked click on ERASE then repeat process (2).</source>
        <translation>8:-Um die Anzahl der angekreuzten ZAHLEN zu ändern, klicken Sie auf LÖSCHEN und wiederholen Sie Schritt (2).</translation>
    </message>
    <message>
        <source>9:-To change the numbers selected whilst retaining the same amount of SPOTS marked click on AUTOSELECT.</source>
        <translation>9:-Um andere Zahlen bei gleicher Anzahl angekreuzter ZAHLEN zu wählen, klicken Sie auf QUICKTIPP.</translation>
    </message>
    <message>
        <source>10:-To change speed of execution goto&apos;Options&apos;.</source>
        <translation>10:-Das Tempo ändern Sie unter „Optionen“.</translation>
    </message>
    <message>
        <source>11:-To change the player goto &apos;Options&apos;.</source>
        <translation>11:-Den Spieler wechseln Sie unter „Optionen“.</translation>
    </message>
    <message>
        <source>12:-To Gain entry to the SELECTION Screen click on ERASE.</source>
        <translation>12:-Zur AUSWAHL der Zahlen gelangen Sie mit einem Klick auf LÖSCHEN.</translation>
    </message>
    <message>
        <source>13:-The &apos;Game&apos; menu: Sound switches every sound off or on, and is remembered.
 Auto Play plays 5 to 100 games on your SPOTS, BET and last PLAY; Esc or a click stops it.
 History lists your last 200 games, newest first, and follows them while open.
 Select a game there and press Replay to watch its balls drop again; Esc or a click ends it.
 Statistics counts the numbers those games drew and tests whether the draw looks fair.</source>
        <translation>13:-Das Menü „Spiel“: Ton schaltet alle Klänge aus oder ein und bleibt gespeichert.
 Automatisch spielen spielt 5 bis 100 Spiele mit Ihren ZAHLEN, Ihrem EINSATZ und Ihrer letzten Wahl bei SPIEL; Esc oder ein Klick stoppt es.
 Verlauf zeigt Ihre letzten 200 Spiele, die neuesten zuerst, und ergänzt sie, solange er offen ist.
 Wählen Sie dort ein Spiel und klicken Sie auf „Wiederholung“, um seine Kugeln erneut fallen zu sehen; Esc oder ein Klick beendet sie.
 Statistik zählt die Zahlen, die diese Spiele gezogen haben, und prüft, ob die Ziehung fair aussieht.</translation>
    </message>
    <message>
        <source>14:-Game menu, Keep Credit Between Runs: ticked, the player&apos;s credit and statistics are saved after every game and when the game closes; not ticked, they are saved only from &apos;Options&apos;.</source>
        <translation>14:-Menü „Spiel“, Guthaben über Neustarts behalten: Angehakt werden Guthaben und Statistik des Spielers nach jedem Spiel und beim Beenden gespeichert; nicht angehakt nur über „Optionen“.</translation>
    </message>
    <message>
        <source>15:-To check a game, find its line in the player&apos;s history file,
 player1-history.jsonl (to player6) beside Zandor.ini, run
 zandore-sim --replay FILE --game LINE and compare what it prints.</source>
        <translation>15:-Um ein Spiel zu prüfen, suchen Sie seine Zeile in der Verlaufsdatei des Spielers,
 player1-history.jsonl (bis player6) neben Zandor.ini, führen Sie
 zandore-sim --replay DATEI --game ZEILE aus und vergleichen Sie die Ausgabe.</translation>
    </message>
    <message>
        <source>16:-Keys: Tab and Shift+Tab move through COINS, the board, the BET and PLAY buttons,
 AUTO SELECT, ERASE and EXTRA BALLS; the arrow keys move on the board; Space or Enter
 marks the number or presses the button. C COINS, A AUTO SELECT, E or Delete ERASE,
 B the next BET, 1 3 5 0 PLAY 1 3 5 10, X EXTRA BALLS, Esc stops Auto Play.
 In &apos;Options&apos; Enter is O.K. and Esc is Cancel.</source>
        <translation>16:-Tasten: Tab und Umschalt+Tab gehen durch MÜNZEN, das Spielfeld, die Schaltflächen EINSATZ und SPIEL,
 QUICKTIPP, LÖSCHEN und EXTRAKUGELN; die Pfeiltasten bewegen sich auf dem Spielfeld; Leertaste oder Enter
 kreuzt die Zahl an oder drückt die Schaltfläche. C MÜNZEN, A QUICKTIPP, E oder Entf LÖSCHEN,
 B den nächsten EINSATZ, 1 3 5 0 SPIEL 1 3 5 10, X EXTRAKUGELN, Esc stoppt das automatische Spielen.
 In „Optionen“ ist Enter O.K. und Esc Abbrechen.</translation>
    </message>
    <message>
        <source>17:-The strip below the table shows this sitting (since the game started or another player was chosen):
 its time, games, coins wagered and won, and net; and a game that paid back less than it cost.
 Game menu, Reality Check: off unless you choose every 15, 30 or 60 minutes; then a box shows
 your time and coins at the end of a game, and Auto Play waits for your answer.
 Game menu, Limits: none unless you set them; a loss limit (coins of net loss) and a time limit
 (minutes) for a sitting. Once one is reached, PLAY and Auto Play stop for the rest of the sitting.
 A lower limit holds at once; a raised or removed one from the next start of the game.</source>
        <translation>17:-Der Streifen unter dem Tisch zeigt diese Sitzung (seit dem Spielstart oder der Wahl eines anderen Spielers):
 Dauer, Spiele, eingesetzte und gewonnene Münzen und Saldo; dazu ein Spiel, das weniger auszahlte, als es kostete.
 Menü „Spiel“, Realitätscheck: aus, außer Sie wählen alle 15, 30 oder 60 Minuten; dann zeigt ein Fenster
 am Ende eines Spiels Ihre Zeit und Münzen, und das automatische Spielen wartet auf Ihre Antwort.
 Menü „Spiel“, Limits: keine, außer Sie legen sie fest; ein Verlustlimit (Nettoverlust in Münzen) und ein Zeitlimit
 (Minuten) je Sitzung. Ist eines erreicht, sind SPIEL und das automatische Spielen für den Rest der Sitzung gesperrt.
 Ein niedrigeres Limit gilt sofort; ein erhöhtes oder entferntes erst ab dem nächsten Spielstart.</translation>
    </message>
    <message>
        <source>18:-Game menu, Volume: every sound at 100% down to 10% of its loudness, remembered.
 Reduced Motion: the balls appear in their places instead of falling, EXTRA BALLS stays lit
 and the winning balls blink slowly. Until you choose, it follows the desktop&apos;s own setting.</source>
        <translation>18:-Menü „Spiel“, Lautstärke: jeder Ton mit 100 % bis hinab zu 10 % seiner Lautstärke; wird gespeichert.
 Weniger Bewegung: Die Kugeln erscheinen an ihrem Platz, statt zu fallen, EXTRA-KUGELN leuchtet ständig,
 und die Gewinnkugeln blinken langsam. Bis Sie selbst wählen, gilt die Einstellung des Desktops.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>Nothing in the history file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and a new history is started.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the name it was kept under.</extracomment>
        <translation>Aus der Verlaufsdatei<byte value="xd"/>%1<byte value="xd"/>ließ sich nichts lesen; sie wurde daher als<byte value="xd"/>%2<byte value="xd"/>behalten, und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history file<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the reason.</extracomment>
        <translation>Das eben gespielte Spiel konnte nicht gespeichert werden. Verlaufsdatei:<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Das Spiel läuft weiter; bei jedem weiteren Spiel wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history<byte value="xd"/>%1<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Das eben gespielte Spiel konnte nicht im Verlauf gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Das Spiel läuft weiter; bei jedem weiteren Spiel wird es erneut versucht.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the link, %2 the error&apos;s number.</extracomment>
        <translation>Fehler beim Öffnen des Links %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ExecuteLink</source>
        <translation>Link öffnen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <translation>Tut uns leid... Sie haben das Limit erreicht, <byte value="xd"/>Bitte verlieren Sie erst noch etwas<byte value="xd"/>(Dauert sicher nicht lange !!!)</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>No player slot is active.</source>
        <translation>Kein Spielerplatz ist aktiv.</translation>
    </message>
    <message>
        <source>It cannot be read, and writing it anew would lose the games it holds.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>Die Datei ist nicht lesbar, und sie neu zu schreiben, würde die darin gespeicherten Spiele löschen.</translation>
    </message>
    <message>
        <source>Nothing in it can be read as games, and it could not be moved aside.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>Nichts darin lässt sich als Spiele lesen, und die Datei konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The player records file<byte value="xd"/>%1<byte value="xd"/>is larger than %3 MB, far more than records can hold, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under, %3 a size in megabytes.</extracomment>
        <translation>Die Spielerdatei<byte value="xd"/>%1<byte value="xd"/>ist größer als %3 MB, weit mehr, als Spielerdaten umfassen können; sie wurde daher als<byte value="xd"/>%2<byte value="xd"/>behalten, und das Spiel beginnt mit neuen Spielerdaten.</translation>
    </message>
    <message>
        <source>Nothing in the player records file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under.</extracomment>
        <translation>Aus der Spielerdatei<byte value="xd"/>%1<byte value="xd"/>ließ sich nichts lesen; sie wurde daher als<byte value="xd"/>%2<byte value="xd"/>behalten, und das Spiel beginnt mit neuen Spielerdaten.</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME names a folder (as a full path), so there is no folder to keep the records in.</source>
        <extracomment>XDG_CONFIG_HOME and HOME are the names of environment variables and stay as they are.</extracomment>
        <translation>Weder XDG_CONFIG_HOME noch HOME nennt einen Ordner (als vollständigen Pfad), daher gibt es keinen Ordner für die Spielerdaten.</translation>
    </message>
    <message>
        <source>It cannot be read, and a save would lose what it holds.</source>
        <extracomment>Why the player records could not be saved; &quot;it&quot; is the records file.</extracomment>
        <translation>Die Datei ist nicht lesbar, und Speichern würde ihren Inhalt löschen.</translation>
    </message>
    <message>
        <source>The file cannot be read as player records and could not be moved aside.</source>
        <translation>Die Datei lässt sich nicht als Spielerdaten lesen und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>No copy of it could be made beside it, so it was left as it was.</source>
        <extracomment>Why a file of the game was not written; &quot;it&quot; is that file, which holds text the game did not write.</extracomment>
        <translation>Neben der Datei ließ sich keine Kopie anlegen, daher blieb sie unverändert.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <extracomment>Why a file of the game could not be read or written. Here and in the reasons below, &quot;it&quot; is the file.</extracomment>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Das Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The disk is mounted read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt eingehängt.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Der Datenträger hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>It is a link to something other than a file.</source>
        <translation>Es handelt sich um einen Link auf etwas anderes als eine Datei.</translation>
    </message>
    <message>
        <source>A folder is in the way of the file.</source>
        <translation>Ein Ordner steht der Datei im Weg.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Its folder is taken by a file.</source>
        <translation>Wo der Ordner der Datei sein sollte, liegt eine andere Datei.</translation>
    </message>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Der Ordner der Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Der Ordner der Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk may be full, or another program may be holding the file.</source>
        <translation>Der Datenträger ist vielleicht voll, oder ein anderes Programm hält die Datei geöffnet.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is missing, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Das Tonmodul des Spiels<byte value="xd"/>%1<byte value="xd"/>fehlt, daher läuft das Spiel ohne Ton.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is not the one this game was built with: an interrupted install or a faulty disk may have damaged it. It was not loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Das Tonmodul des Spiels<byte value="xd"/>%1<byte value="xd"/>ist nicht das, mit dem dieses Spiel erstellt wurde: Eine abgebrochene Installation oder ein fehlerhafter Datenträger kann es beschädigt haben. Es wurde nicht geladen, daher läuft das Spiel ohne Ton.</translation>
    </message>
    <message>
        <source>The game ended while loading its sound module<byte value="xd"/>%1<byte value="xd"/>at its last start, so it is not loaded again, and the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Beim letzten Start endete das Spiel, während es sein Tonmodul<byte value="xd"/>%1<byte value="xd"/>lud. Es wird daher nicht erneut geladen, und das Spiel läuft ohne Ton.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>could not be loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Das Tonmodul des Spiels<byte value="xd"/>%1<byte value="xd"/>ließ sich nicht laden, daher läuft das Spiel ohne Ton.</translation>
    </message>
    <message>
        <source>&amp;Sound (unavailable)</source>
        <extracomment>The Sound entry of the Game menu when the sound cannot be played.</extracomment>
        <translation>&amp;Ton (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Installing the game again brings the sound back. Turning the sound off stops this message at later starts.</source>
        <translation>Wenn Sie das Spiel neu installieren, ist der Ton wieder da. Wenn Sie den Ton ausschalten, erscheint diese Meldung bei späteren Starts nicht mehr.</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Ton ausschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecordMessages</name>
    <message>
        <source>The player records file<byte value="xd"/>%1<byte value="xd"/>cannot be used.<byte value="xd"/>%2<byte value="xd"/>The game starts with empty records, and nothing can be saved until this is put right.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it cannot be used.</extracomment>
        <translation>Die Spielerdatei<byte value="xd"/>%1<byte value="xd"/>kann nicht verwendet werden.<byte value="xd"/>%2<byte value="xd"/>Das Spiel beginnt mit leeren Spielerdaten, und nichts kann gespeichert werden, bis das behoben ist.</translation>
    </message>
    <message>
        <source>The player records cannot be kept.<byte value="xd"/>%1<byte value="xd"/>The game starts with empty records, and nothing can be saved until this is put right.</source>
        <extracomment>%1 is the reason the records cannot be kept.</extracomment>
        <translation>Die Spielerdaten können nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Das Spiel beginnt mit leeren Spielerdaten, und nichts kann gespeichert werden, bis das behoben ist.</translation>
    </message>
    <message>
        <source>The player records could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it could not be saved.</extracomment>
        <translation>Die Spielerdaten konnten nicht gespeichert werden. Datei:<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Das Spiel läuft weiter, doch was nicht gespeichert wurde, geht beim Beenden verloren.</translation>
    </message>
    <message>
        <source>The player records could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the reason the records could not be saved.</extracomment>
        <translation>Die Spielerdaten konnten nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Das Spiel läuft weiter, doch was nicht gespeichert wurde, geht beim Beenden verloren.</translation>
    </message>
    <message>
        <source>The setting could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason the setting could not be saved.</extracomment>
        <translation>Die Einstellung konnte nicht gespeichert werden. Datei:<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Sie gilt bis zum Beenden des Spiels.</translation>
    </message>
    <message>
        <source>The setting could not be saved.<byte value="xd"/>%1<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the reason the setting could not be saved.</extracomment>
        <translation>Die Einstellung konnte nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Sie gilt bis zum Beenden des Spiels.</translation>
    </message>
</context>
<context>
    <name>StartGuard</name>
    <message>
        <source>The computer &quot;%1&quot; may be running the game on these player records: its lock file is<byte value="xd"/>%2<byte value="xd"/>If the game runs there, playing here as well would save over its records.<byte value="xd"/>Start the game here anyway?</source>
        <extracomment>%1 is the other computer&apos;s name, %2 the lock file&apos;s name.</extracomment>
        <translation>Auf dem Computer „%1“ läuft das Spiel vielleicht mit diesen Spielerdaten; seine Sperrdatei ist<byte value="xd"/>%2<byte value="xd"/>Läuft das Spiel dort, würde ein Spiel hier dessen Spielerdaten überschreiben.<byte value="xd"/>Das Spiel trotzdem hier starten?</translation>
    </message>
    <message>
        <source>Start Anyway</source>
        <translation>Trotzdem starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Another copy of the game seems to be running (process %1), but it does not answer.<byte value="xd"/>Its lock file is<byte value="xd"/>%2<byte value="xd"/>If no other copy runs, delete that file and start again.</source>
        <extracomment>%1 is the other copy&apos;s process number, %2 the lock file&apos;s name.</extracomment>
        <translation>Das Spiel scheint schon ein zweites Mal zu laufen (Prozess %1), antwortet aber nicht.<byte value="xd"/>Seine Sperrdatei ist<byte value="xd"/>%2<byte value="xd"/>Läuft es nicht noch einmal, löschen Sie diese Datei und starten Sie neu.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file<byte value="xd"/>%1<byte value="xd"/>cannot be replaced.<byte value="xd"/>If no other copy of the game runs, delete that file and start again.</source>
        <extracomment>%1 is the lock file&apos;s name.</extracomment>
        <translation>Das Spiel kann nicht starten: Seine Sperrdatei<byte value="xd"/>%1<byte value="xd"/>lässt sich nicht ersetzen.<byte value="xd"/>Läuft das Spiel nicht noch einmal, löschen Sie diese Datei und starten Sie neu.</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>B for the next bet</source>
        <extracomment>The keys that press a BET button, in its tooltip. B is the key and stays B.</extracomment>
        <translation>B für den nächsten Einsatz</translation>
    </message>
    <message>
        <source>EXTRA BALLS</source>
        <extracomment>The button that drops the three extra balls a winning flute earned.</extracomment>
        <translation>EXTRAKUGELN</translation>
    </message>
    <message>
        <source>Auto play</source>
        <extracomment>The table&apos;s status panel while auto-play plays games one after another by itself.</extracomment>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>COINS</source>
        <extracomment>The button that inserts coins into the player&apos;s credit.</extracomment>
        <translation>MÜNZEN</translation>
    </message>
    <message>
        <source>PLAY 10</source>
        <extracomment>PLAY n plays a game on n flutes, the ten columns the balls fall into.</extracomment>
        <translation>SPIEL 10</translation>
    </message>
    <message>
        <source>BET 10</source>
        <extracomment>BET n bets n coins on each flute played.</extracomment>
        <translation>EINSATZ 10</translation>
    </message>
    <message>
        <source>PLAY 5</source>
        <translation>SPIEL 5</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>EINSATZ 5</translation>
    </message>
    <message>
        <source>PLAY 3</source>
        <translation>SPIEL 3</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>EINSATZ 2</translation>
    </message>
    <message>
        <source>PLAY 1</source>
        <translation>SPIEL 1</translation>
    </message>
    <message>
        <source>BET 1</source>
        <translation>EINSATZ 1</translation>
    </message>
    <message>
        <source>ERASE</source>
        <extracomment>The button that clears the player&apos;s marked numbers.</extracomment>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>E or Delete</source>
        <extracomment>The keys that press ERASE, in its tooltip: E stays E; Delete is the key as the keyboard names it.</extracomment>
        <translation>E oder Entf</translation>
    </message>
    <message>
        <source>AUTO SELECT</source>
        <extracomment>The button that marks numbers for the player at random.</extracomment>
        <translation>QUICKTIPP</translation>
    </message>
    <message>
        <source>Flutes</source>
        <extracomment>The ball area: the ten columns each game&apos;s balls fall into.</extracomment>
        <translation>Röhren</translation>
    </message>
    <message>
        <source>Credit</source>
        <extracomment>The panel of the player&apos;s credit, in coins.</extracomment>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Win</source>
        <extracomment>The panel of what the last game won, in coins (a noun).</extracomment>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The panel of the game&apos;s whole bet, in coins (a noun).</extracomment>
        <translation>Einsatz</translation>
    </message>
</context>
<context>
    <name>zandore::AboutZandore</name>
    <message>
        <source>See More Slots At :-</source>
        <extracomment>Leads to the button beside it, which opens the game&apos;s README.</extracomment>
        <translation>Mehr Spiele unter :-</translation>
    </message>
    <message>
        <source>The Zandore README</source>
        <translation>Das Zandore-README</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Slot_Zandore
Version %1</source>
        <extracomment>The game&apos;s name above its version; %1 is the version&apos;s number.</extracomment>
        <translation>Slot_Zandore
Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zandore::AutoPlayDialog</name>
    <message>
        <source> coins</source>
        <extracomment>After the number of coins in a box; its blank keeps them apart.</extracomment>
        <translation> Münzen</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>PLAY %1 at BET %2: %3 coins a game, on the marked spots.</source>
        <extracomment>PLAY and BET are the table&apos;s buttons; %1 the flutes played, %2 the bet, %3 what a game costs. A spot is a number the player marks.</extracomment>
        <translation>SPIEL %1 mit EINSATZ %2: %3 Münzen pro Spiel, auf die angekreuzten Zahlen.</translation>
    </message>
    <message>
        <source>Games to play</source>
        <translation>Anzahl Spiele</translation>
    </message>
    <message>
        <source>Stop when one game wins at least</source>
        <translation>Stopp bei einem Spielgewinn ab</translation>
    </message>
    <message>
        <source>Stop when the credit falls below</source>
        <translation>Stopp bei Guthaben unter</translation>
    </message>
    <message>
        <source>Esc or a click on the table stops it before the next game.</source>
        <translation>Esc oder ein Klick auf den Tisch beendet es vor dem nächsten Spiel.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zandore::BallView</name>
    <message>
        <source>Sorry but an Unexpected Error has Occured,results may not be as expected !!Keep clicking and hopefully this message will eventually go.</source>
        <extracomment>Shown when the blinking of the winning balls fails; the game goes on.</extracomment>
        <translation>Leider ist ein unerwarteter Fehler aufgetreten, die Ergebnisse können anders ausfallen als erwartet !! Klicken Sie weiter, dann verschwindet diese Meldung hoffentlich bald.</translation>
    </message>
</context>
<context>
    <name>zandore::CreditChart</name>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>wagered %1</source>
        <extracomment>Above a bar of the coins wagered; %1 is how many.</extracomment>
        <translation>eingesetzt %1</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>Above a bar of the coins won; %1 is how many.</extracomment>
        <translation>gewonnen %1</translation>
    </message>
</context>
<context>
    <name>zandore::FirstRunCard</name>
    <message>
        <source>First Steps</source>
        <extracomment>The title of the card that shows a new player the first steps, and the Help box&apos;s button that shows it again.</extracomment>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>1. Click COINS: each click puts five coins into your CREDIT.</source>
        <extracomment>The first of four steps on the card a new player sees. COINS and CREDIT are the table&apos;s button and panel, named by the words painted on them.</extracomment>
        <translation>1. Klicken Sie auf MÜNZEN: Jeder Klick fügt Ihrem GUTHABEN fünf Münzen hinzu.</translation>
    </message>
    <message>
        <source>2. Mark 3 to 10 numbers on the board, or click AUTO SELECT.</source>
        <extracomment>A step of the card. AUTO SELECT is the table&apos;s button that marks random numbers.</extracomment>
        <translation>2. Kreuzen Sie 3 bis 10 Zahlen auf dem Spielfeld an, oder klicken Sie auf QUICKTIPP.</translation>
    </message>
    <message>
        <source>3. Choose BET 1, 2, 5 or 10: the coins you bet on each flute.</source>
        <extracomment>A step of the card. BET 1 to BET 10 are the table&apos;s buttons; a flute is one column of the ball area, with its own draw of 20 balls.</extracomment>
        <translation>3. Wählen Sie EINSATZ 1, 2, 5 oder 10: die Münzen, die Sie auf jede Röhre setzen.</translation>
    </message>
    <message>
        <source>4. Press PLAY 1, 3, 5 or 10 to play that many flutes, each with its own draw of 20 balls.</source>
        <extracomment>A step of the card. PLAY 1 to PLAY 10 are the table&apos;s buttons.</extracomment>
        <translation>4. Drücken Sie SPIEL 1, 3, 5 oder 10, um so viele Röhren zu spielen, jede mit ihrer eigenen Ziehung von 20 Kugeln.</translation>
    </message>
    <message>
        <source>A flute wins when its hits rise above the line drawn across the flutes. A ball marked W is wild: it counts as a hit and doubles most prizes.</source>
        <extracomment>On the card: the line drawn across the flutes, and the rare wild ball with a W on it.</extracomment>
        <translation>Eine Röhre gewinnt, wenn ihre Treffer die Linie quer über den Röhren übertreffen. Eine Kugel mit W ist eine Jokerkugel; sie zählt als Treffer und verdoppelt die meisten Gewinne.</translation>
    </message>
    <message>
        <source>Your credit is kept when you close Options with O.K., or after every game with Keep Credit Between Runs. Without either, the next start brings back the credit last kept.</source>
        <extracomment>On the card. Options is the menu entry, O.K. the button that closes it saving; Keep Credit Between Runs is the switch below this text and in the Game menu.</extracomment>
        <translation>Ihr Guthaben wird gespeichert, wenn Sie „Optionen“ mit O.K. schließen, oder nach jedem Spiel mit „Guthaben über Neustarts behalten“. Sonst bringt der nächste Start das zuletzt gespeicherte Guthaben zurück.</translation>
    </message>
    <message>
        <source>Click, or press Enter, Space or Esc, to begin. Help shows this card again.</source>
        <extracomment>At the foot of the card: how to put it away, and that the Help menu shows it again.</extracomment>
        <translation>Klicken Sie, oder drücken Sie Enter, Leertaste oder Esc, um zu beginnen. Unter „Hilfe“ finden Sie diese Karte wieder.</translation>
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
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The columns of the list of games: a spot is a number the player marks, a flute one round of a game.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Flutes</source>
        <translation>Röhren</translation>
    </message>
    <message>
        <source>Hits by flute</source>
        <translation>Treffer je Röhre</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Hits by flute: W the wild ball came to rest, + the flute took the extra balls.</source>
        <translation>Treffer je Röhre: W = die Jokerkugel landete darin, + = die Röhre bekam die Extrakugeln.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholung</translation>
    </message>
    <message>
        <source>Drops the selected game&apos;s balls again on the table; Esc or a click on the table ends it.</source>
        <translation>Lässt die Kugeln des gewählten Spiels erneut auf den Tisch fallen; Esc oder ein Klick auf den Tisch beendet das.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Writes the listed games, a row for each flute, and how often each number was drawn as two CSV files.</source>
        <translation>Schreibt die aufgeführten Spiele, eine Zeile je Röhre, und wie oft jede Zahl gezogen wurde, in zwei CSV-Dateien.</translation>
    </message>
    <message>
        <source>Export the games</source>
        <extracomment>The filter keeps its pattern in brackets.</extracomment>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
    <message>
        <source>%1    wagered %2    won %3    net %4    return %5</source>
        <extracomment>%1 is how many games, %2 to %4 coins, %5 the share of the wagers won back, in per cent.</extracomment>
        <translation>%1    eingesetzt %2    gewonnen %3    Saldo %4    Auszahlungsquote %5</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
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
        <translation>Die Spiele konnten nicht nach %1 exportiert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The games were exported to %1, but the number counts could not be written to %2.<byte value="xd"/>%3</source>
        <extracomment>%1 and %2 are the names of the two files, %3 the reason.</extracomment>
        <translation>Die Spiele wurden nach %1 exportiert, aber die Zählung der Zahlen konnte nicht nach %2 geschrieben werden.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The games were exported to %1,<byte value="xd"/>and how often each number was drawn to %2.</source>
        <extracomment>%1 and %2 are the names of the two files.</extracomment>
        <translation>Die Spiele wurden nach %1 exportiert,<byte value="xd"/>und wie oft jede Zahl gezogen wurde, nach %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>This game cannot be replayed: it was kept without the seed that draws it again.</source>
        <translation>Dieses Spiel kann nicht wiederholt werden: Es wurde ohne den Startwert gespeichert, aus dem es neu gezogen wird.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its row holds no game the table could have played (its spots, bet or flutes are out of range). The history file may have been edited.</source>
        <translation>Dieses Spiel kann nicht wiederholt werden: Seine Zeile enthält kein Spiel, das am Tisch möglich gewesen wäre (Zahlen, Einsatz oder Röhren liegen außerhalb des Bereichs). Die Verlaufsdatei wurde möglicherweise bearbeitet.</translation>
    </message>
    <message>
        <source>This game is not replayed: drawn again from its seed, its balls differ from the ones its row records. The history file may have been edited, or written by another version of the game.</source>
        <translation>Dieses Spiel wird nicht wiederholt: Aus seinem Startwert neu gezogen, ergeben sich andere Kugeln, als seine Zeile festhält. Die Verlaufsdatei wurde möglicherweise bearbeitet oder von einer anderen Version des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
</context>
<context>
    <name>zandore::LimitsDialog</name>
    <message>
        <source>none</source>
        <extracomment>Shown in a limit&apos;s box when it is 0: no limit.</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Limits for %1&apos;s sittings. Once one is reached, PLAY and auto-play
stay closed until another player is chosen or the game starts again.</source>
        <extracomment>%1 is the player&apos;s name; a sitting lasts from the game&apos;s start, or the choice of a player, to its end. PLAY is the table&apos;s button.</extracomment>
        <translation>Limits für die Sitzungen von %1. Ist eines erreicht, bleiben SPIEL und das automatische
Spielen gesperrt, bis ein anderer Spieler gewählt wird oder das Spiel neu startet.</translation>
    </message>
    <message>
        <source>Loss limit (net loss)</source>
        <translation>Verlustlimit (Nettoverlust)</translation>
    </message>
    <message>
        <source> coins</source>
        <extracomment>After a number of coins in a box; its blank keeps them apart.</extracomment>
        <translation> Münzen</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After a number of minutes in a box; its blank keeps them apart.</extracomment>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>In force now: loss %1, time %2.</source>
        <extracomment>%1 is the loss limit, %2 the time limit, each &quot;none&quot; or a figure with its unit.</extracomment>
        <translation>Derzeit gilt – Verlustlimit: %1, Zeitlimit: %2.</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 Münzen</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>A raised or removed limit takes effect the next time the game starts.</source>
        <translation>Ein erhöhtes oder entferntes Limit gilt ab dem nächsten Spielstart.</translation>
    </message>
    <message>
        <source>A lower limit holds at once; a raised or removed one waits for the next start.</source>
        <translation>Ein niedrigeres Limit gilt sofort; ein erhöhtes oder entferntes erst ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>zandore::Menus</name>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Stop &amp;Auto Play</source>
        <translation>&amp;Automatisch spielen stoppen</translation>
    </message>
    <message>
        <source>&amp;Auto Play...</source>
        <translation>&amp;Automatisch spielen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Payout Schedule</source>
        <translation>&amp;Gewinnplan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Keep Credit Between Runs</source>
        <translation>&amp;Guthaben über Neustarts behalten</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>PLAYER %1</source>
        <extracomment>Who a window is about when the player has no name; %1 is the player&apos;s slot, 1 to 6.</extracomment>
        <translation>SPIELER %1</translation>
    </message>
    <message>
        <source>Reduced &amp;Motion</source>
        <translation>Weniger &amp;Bewegung</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>La&amp;utstärke</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>After a volume&apos;s figure, as in &quot;50%&quot;; write it as your language writes a percentage.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Shows the table over the whole screen, without the window&apos;s frame.</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the window and the table in it one step larger.</extracomment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the window and the table in it one step smaller.</extracomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>Gives the window and the table their own size again (100 %).</extracomment>
        <translation>&amp;Originalgröße</translation>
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
        <translation>Aktueller Spieler    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Aktueller Spieler   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Aktueller Spieler  %1</translation>
    </message>
    <message>
        <source>Zandore Options</source>
        <translation>Zandore-Optionen</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>The name box sits in the run of blanks, so the two parts must stay at either end.</extracomment>
        <translation>Name eingeben                                                  dann Enter</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <extracomment>The speed at which the balls are drawn.</extracomment>
        <translation>Ziehungstempo</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <extracomment>The name a screen reader gives a speed button; %1 is the speed, 1 (fastest) to 5.</extracomment>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under a row of speed buttons, fastest at the left: the two words stay at either end.</extracomment>
        <translation>&lt;&lt;&lt;Schneller                       Langsamer&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Fast credit</source>
        <extracomment>The name a screen reader gives the button, a picture, that fills the credit at once.</extracomment>
        <translation>Sofortguthaben</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>O.K. Schließen und speichern</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Daten des Spielers  (%1) löschen</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Gespielte Spiele      </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Gespielte Spiele          </translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Gespielte Spiele           %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Gesamteinsatz     </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Gesamteinsatz         </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Gesamteinsatz             %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Gesamtgewinn      </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Gesamtgewinn          </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Gesamtgewinn             %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Gewinn/Verlust     </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Gewinn/Verlust      </translation>
    </message>
    <message>
        <source>Winning/Losing           %1</source>
        <translation>Gewinn/Verlust            %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <extracomment>The share of the wagers paid back to the player, in per cent; %1 is that share.</extracomment>
        <translation>Auszahlungsquote     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Auszahlungsquote </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Auszahlungsquote         %1 %</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Gesamt eingezahlt      </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Gesamt eingezahlt     </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Gesamt eingezahlt        %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Nichts eingegeben</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <extracomment>The share of the wagers paid back to the player, in per cent.</extracomment>
        <translation>Auszahlungsquote         – %</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>%1 is the speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Aktuelles Tempo =   %1</translation>
    </message>
</context>
<context>
    <name>zandore::PaySheet</name>
    <message>
        <source>returns</source>
        <extracomment>The heading of the row of returns: the share of all bets each spot count pays back. A word too long for its room may break over two lines (&quot;Auszahlungs-&quot; and &quot;quote&quot; on the next).</extracomment>
        <translation>Auszahlungs-
quote</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <extracomment>The chance of a prize: one flute in %1 wins it.</extracomment>
        <translation>1 von %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A return in per cent; %1 is its figure.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>spots marked</source>
        <extracomment>Over the columns: how many numbers the player marked.</extracomment>
        <translation>angekreuzte Zahlen</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>Beside the rows: how many of the player&apos;s numbers were drawn.</extracomment>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The colour the hits that win the extra balls are printed in, on the sheet above.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>The numbers marked in %1 are the hits needed to win the 3 extra balls.</source>
        <extracomment>%1 is the word for red, printed in red.</extracomment>
        <translation>Die %1 markierten Zahlen sind die Treffer, die für die 3 Extrakugeln nötig sind.</translation>
    </message>
    <message>
        <source>Balls marked with a W are wild balls and pay double when used.</source>
        <extracomment>W is the letter on the wild ball drawn beside this note.</extracomment>
        <translation>Kugeln mit einem W sind Jokerkugeln und zahlen doppelt, wenn sie zum Gewinn zählen.</translation>
    </message>
    <message>
        <source>Under each prize: its chance on a flute played. Returns: the share of all bets paid back.</source>
        <extracomment>A flute is one round of the game, with its own draw; a game plays 1 to 10 of them.</extracomment>
        <translation>Unter jedem Gewinn: seine Chance je gespielter Röhre. Auszahlungsquote: der ausgezahlte Anteil aller Einsätze.</translation>
    </message>
    <message>
        <source>Both are long-run averages, exact from the rules. The flutes of one game share the</source>
        <extracomment>This line and the next read as one sentence broken over two lines.</extracomment>
        <translation>Beides sind langfristige Mittelwerte, exakt aus den Regeln. Die Röhren eines Spiels teilen sich</translation>
    </message>
    <message>
        <source>count that keeps wild balls rare, which changes no average.</source>
        <translation>den Zähler, der Jokerkugeln selten macht; das ändert keinen Mittelwert.</translation>
    </message>
    <message>
        <source>close pay sheet</source>
        <translation>Gewinnplan schließen</translation>
    </message>
    <message>
        <source>Payout  Schedule </source>
        <translation>Gewinnplan </translation>
    </message>
</context>
<context>
    <name>zandore::RealityCheckDialog</name>
    <message>
        <source>Reality Check</source>
        <translation>Realitätscheck</translation>
    </message>
    <message>
        <source>Show how long you have played, and what it has cost,
at the end of a game once this much time has passed:</source>
        <translation>Am Ende eines Spiels anzeigen, wie lange Sie gespielt haben und was es gekostet hat,
sobald so viel Zeit vergangen ist:</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>How often the reality check shows; its singular reads without a figure: &quot;Every minute&quot;.</extracomment>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minute(s)</source>
        <translation>
            <numerusform>Jede Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Sitting</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <extracomment>%1 is a number of minutes, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s)</source>
        <extracomment>%1 is a number of games, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 Spiel</numerusform>
            <numerusform>%1 Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>wagered %1, won %2, net %3</source>
        <extracomment>A sitting&apos;s coins: %1 wagered, %2 won, %3 the net result (won less wagered).</extracomment>
        <translation>eingesetzt %1, gewonnen %2, Saldo %3</translation>
    </message>
    <message numerus="yes">
        <source>Sitting %1:%2   %3 game(s)   wagered %4   won %5   net %6</source>
        <extracomment>The strip below the table. A sitting is the player&apos;s session at the table: %1:%2 its hours and minutes, %3 the games played (this number chooses the plural form), %4 the coins wagered, %5 won, %6 the net result.</extracomment>
        <translation>
            <numerusform>Sitzung %1:%2   %3 Spiel   Einsatz %4   Gewinn %5   Saldo %6</numerusform>
            <numerusform>Sitzung %1:%2   %3 Spiele   Einsatz %4   Gewinn %5   Saldo %6</numerusform>
        </translation>
    </message>
    <message>
        <source>last game: won %1 for %2, net %3</source>
        <extracomment>Beside the strip when the last game paid back less than it cost: %1 coins won, %2 its cost, %3 the net.</extracomment>
        <translation>Letztes Spiel: Gewinn %1, Einsatz %2, Saldo %3</translation>
    </message>
    <message>
        <source>You have played for %1: %2, %3.</source>
        <extracomment>%1 is the time played (&quot;30 minutes&quot;), %2 the games played (&quot;64 games&quot;), %3 the coins (&quot;wagered 640, won 585, net -55&quot;).</extracomment>
        <translation>Sie spielen seit %1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Your time limit of %1 minute(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of minutes the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Ihr Zeitlimit von %1 Minute für diese Sitzung ist erreicht.</numerusform>
            <numerusform>Ihr Zeitlimit von %1 Minuten für diese Sitzung ist erreicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your loss limit of %1 coin(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of coins the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Ihr Verlustlimit von %1 Münze für diese Sitzung ist erreicht.</numerusform>
            <numerusform>Ihr Verlustlimit von %1 Münzen für diese Sitzung ist erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY and auto-play are closed for the rest of the sitting.</source>
        <extracomment>PLAY names the table&apos;s play buttons.</extracomment>
        <translation>SPIEL und das automatische Spielen sind für den Rest der Sitzung gesperrt.</translation>
    </message>
</context>
<context>
    <name>zandore::SittingWindows</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Reality Check...</source>
        <translation>&amp;Realitätscheck...</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limits...</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Aufhören</translation>
    </message>
    <message>
        <source>The limits are saved. A limit you raised or removed takes effect the next time the game starts;<byte value="xd"/>until then the one in force still holds.</source>
        <translation>Die Limits sind gespeichert. Ein erhöhtes oder entferntes Limit gilt ab dem nächsten Spielstart;<byte value="xd"/>bis dahin bleibt das bisherige in Kraft.</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limit erreicht</translation>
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
            <numerusform>%1: %2-mal gezogen, erwartet %3</numerusform>
            <numerusform>%1: %2-mal gezogen, erwartet %3</numerusform>
        </translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look unusual. Check a game with Replay in the History window: it draws the game again from its seed.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 bei %2 Freiheitsgraden, %3: Die Ziehungen wirken ungewöhnlich. Prüfen Sie ein Spiel mit „Wiederholung“ im Fenster „Verlauf“: Die Wiederholung zieht das Spiel erneut aus seinem Startwert.</translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look like a fair draw.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 bei %2 Freiheitsgraden, %3: Die Ziehungen wirken fair.</translation>
    </message>
    <message numerus="yes">
        <source>%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would see %5 %–%6 %.</source>
        <extracomment>%1 how many spots (numbers marked), %2 the share of the bets won back in per cent, %3 the flutes played, %4 the share the odds give, %5 and %6 the range most players would see.</extracomment>
        <translation>
            <numerusform>%1 Zahlen: %2 % in %3 Röhre; rechnerisch %4 %, und 95 % der Spieler sähen %5 %–%6 %.</numerusform>
            <numerusform>%1 Zahlen: %2 % in %3 Röhren; rechnerisch %4 %, und 95 % der Spieler sähen %5 %–%6 %.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>How often each number came among the first 20 balls of every played flute</source>
        <translation>Wie oft jede Zahl unter den ersten 20 Kugeln jeder gespielten Röhre war</translation>
    </message>
    <message>
        <source>Each number shows its count; the stronger its shade, the more often it came. %2 and a red rim mark the %1 most-drawn numbers (hot), %3 and a blue rim the %1 least-drawn (cold). Past draws do not change the next draw: every number has the same chance in every flute.</source>
        <extracomment>%1 is how many numbers are marked hot, and as many cold; %2 and %3 are the signs drawn in the corner of a hot and of a cold number.</extracomment>
        <translation>Jede Zahl zeigt, wie oft sie gezogen wurde; je kräftiger ihr Farbton, desto öfter. %2 und ein roter Rand markieren die %1 meistgezogenen Zahlen (heiß), %3 und ein blauer Rand die %1 am seltensten gezogenen (kalt). Frühere Ziehungen ändern die nächste nicht: Jede Zahl hat in jeder Röhre dieselbe Chance.</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistik: %1</translation>
    </message>
    <message>
        <source>Drawing the kept games again from their seeds...</source>
        <translation>Die gespeicherten Spiele werden aus ihren Startwerten neu gezogen...</translation>
    </message>
    <message>
        <source>hot: among the %1 most drawn</source>
        <extracomment>%1 is how many numbers are marked hot.</extracomment>
        <translation>heiß: unter den %1 meistgezogenen</translation>
    </message>
    <message>
        <source>cold: among the %1 least drawn</source>
        <extracomment>%1 is how many numbers are marked cold.</extracomment>
        <translation>kalt: unter den %1 am seltensten gezogenen</translation>
    </message>
    <message>
        <source>No game kept with its seed yet: there is no draw to test.</source>
        <translation>Noch kein Spiel mit Startwert gespeichert: Es gibt keine Ziehung zu prüfen.</translation>
    </message>
    <message numerus="yes">
        <source>The wild ball came among the first 20 balls of %1 flute(s) of %2; a fair draw brings it %3 times on average.</source>
        <extracomment>%1 how many flutes the wild ball came in, %2 the flutes played, %3 how many a fair draw would bring.</extracomment>
        <translation>
            <numerusform>Die Jokerkugel war in %1 von %2 Röhren unter den ersten 20 Kugeln; eine faire Ziehung bringt sie im Mittel %3-mal.</numerusform>
            <numerusform>Die Jokerkugel war in %1 von %2 Röhren unter den ersten 20 Kugeln; eine faire Ziehung bringt sie im Mittel %3-mal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 game(s) kept with their seeds, drawn again by the game&apos;s own replay.</source>
        <extracomment>A seed is what draws a game again; %1 is how many games.</extracomment>
        <translation>
            <numerusform>Aus %1 Spiel mit gespeichertem Startwert, von der Wiederholung des Spiels selbst neu gezogen.</numerusform>
            <numerusform>Aus %1 Spielen mit gespeicherten Startwerten, von der Wiederholung des Spiels selbst neu gezogen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) without a seed are left out.</source>
        <translation>
            <numerusform>%1 Spiel ohne Startwert bleibt unberücksichtigt.</numerusform>
            <numerusform>%1 Spiele ohne Startwert bleiben unberücksichtigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) whose seed does not draw what they recorded are left out.</source>
        <translation>
            <numerusform>%1 Spiel, dessen Startwert nicht das Aufgezeichnete zieht, bleibt unberücksichtigt.</numerusform>
            <numerusform>%1 Spiele, deren Startwert nicht das Aufgezeichnete zieht, bleiben unberücksichtigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Zandore</name>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name.</extracomment>
        <translation>Aktueller Spieler       %1</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <extracomment>Added to the main window&apos;s title while a kept game is shown again.
----------
The table&apos;s status panel while a kept game is shown again.</extracomment>
        <translation>WIEDERHOLUNG</translation>
    </message>
    <message>
        <source>                             K      E      N       O             K      E       N      O</source>
        <extracomment>The main window&apos;s title before a player is chosen: the game&apos;s name, spaced out twice.</extracomment>
        <translation>                             K      E      N       O             K      E       N      O</translation>
    </message>
    <message>
        <source>credit</source>
        <extracomment>The credit panel&apos;s caption until the player&apos;s credit is shown in it.</extracomment>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>LAST GAME</source>
        <extracomment>The table&apos;s status panel during the last game of an auto-play run.</extracomment>
        <translation>LETZTES SPIEL</translation>
    </message>
    <message>
        <source>YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS<byte value="xd"/> CLICK ON COINS BUTTON</source>
        <extracomment>COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>SIE HABEN KEIN GUTHABEN...BITTE WERFEN SIE MÜNZEN EIN<byte value="xd"/> KLICKEN SIE AUF MÜNZEN</translation>
    </message>
    <message numerus="yes">
        <source>Flute %1: %n hits</source>
        <extracomment>A flute is one column of the ball area, with its own draw of 20 balls; %1 is its number, %n the balls it caught that match the player&apos;s numbers. Read by a screen reader after a game.</extracomment>
        <translation>
            <numerusform>Röhre %1: %n Treffer</numerusform>
            <numerusform>Röhre %1: %n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>wild ball</source>
        <extracomment>The flute caught the wild ball, the rare ball that doubles most prizes.</extracomment>
        <translation>Jokerkugel</translation>
    </message>
    <message>
        <source>extra balls</source>
        <extracomment>The flute earned extra balls, three more balls the player drops with a button.</extracomment>
        <translation>Extrakugeln</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>%1 is the number of coins the flute won.</extracomment>
        <translation>%1 gewonnen</translation>
    </message>
    <message>
        <source>%1 (key: %2)</source>
        <extracomment>A button&apos;s tooltip: %1 is the button&apos;s name, %2 the key or keys that press it.</extracomment>
        <translation>%1 (Taste: %2)</translation>
    </message>
    <message>
        <source>%1 hits pays</source>
        <extracomment>What a screen reader calls a prize panel, followed by the prize it shows; %1 is a number of hits, 2 or more: matches between the player&apos;s numbers and the balls that fell into one flute.</extracomment>
        <translation>%1 Treffer zahlen</translation>
    </message>
    <message>
        <source>Game over, won %1, credit %2. %3.</source>
        <extracomment>Told to a screen reader after a game: %1 the coins it won, %2 the credit now, %3 each played flute&apos;s result.</extracomment>
        <translation>Spiel vorbei: Gewinn %1, Guthaben %2. %3.</translation>
    </message>
    <message>
        <source>MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>WÄHLEN SIE 3 BIS 10 ZAHLEN (Klicken Sie auf die Zahlenkugeln) !!</translation>
    </message>
    <message>
        <source>You Are Trying To Bet  %1<byte value="xd"/>Coins...But You Only Have  %2<byte value="xd"/>Use COINS Button To Insert More Credit</source>
        <extracomment>%1 is the game&apos;s whole bet in coins, %2 the player&apos;s credit. COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>Sie möchten  %1<byte value="xd"/>Münzen setzen...Sie haben aber nur  %2<byte value="xd"/>Laden Sie mit MÜNZEN mehr Guthaben auf</translation>
    </message>
    <message>
        <source>Sitting</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the sitting: the player&apos;s session at the table so far.</extracomment>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Last game</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the last game.</extracomment>
        <translation>Letztes Spiel</translation>
    </message>
</context>
</TS>
