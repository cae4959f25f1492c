<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutoPlay</name>
    <message numerus="yes">
        <source>AUTO PLAY: %n GAME(S) PLAYED</source>
        <extracomment>Added to the main window&apos;s title when an auto-play run has played all its games.</extracomment>
        <translation>
            <numerusform>JEU AUTOMATIQUE&#x202f;: %n PARTIE JOUÉE</numerusform>
            <numerusform>JEU AUTOMATIQUE&#x202f;: %n PARTIES JOUÉES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A WIN OF %1 OR MORE</source>
        <extracomment>%1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIE&#x202f;: UN GAIN DE %1 OU PLUS</numerusform>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIES&#x202f;: UN GAIN DE %1 OU PLUS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): CREDIT BELOW %1</source>
        <extracomment>%1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIE&#x202f;: CRÉDIT INFÉRIEUR À %1</numerusform>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIES&#x202f;: CRÉDIT INFÉRIEUR À %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): NOT ENOUGH CREDIT FOR THE NEXT GAME</source>
        <translation>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIE&#x202f;: CRÉDIT INSUFFISANT POUR LA PARTIE SUIVANTE</numerusform>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIES&#x202f;: CRÉDIT INSUFFISANT POUR LA PARTIE SUIVANTE</numerusform>
        </translation>
    </message>
    <message>
        <source>AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>JEU AUTOMATIQUE ARRÊTÉ&#x202f;: COCHEZ 3 À 10 NUMÉROS</translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S)</source>
        <extracomment>The player ended the run.</extracomment>
        <translation>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIE</numerusform>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A LIMIT WAS REACHED</source>
        <extracomment>A limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIE&#x202f;: UNE LIMITE A ÉTÉ ATTEINTE</numerusform>
            <numerusform>JEU AUTOMATIQUE ARRÊTÉ APRÈS %n PARTIES&#x202f;: UNE LIMITE A ÉTÉ ATTEINTE</numerusform>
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
            <numerusform>Jeu automatique terminé&#x202f;: %n partie jouée</numerusform>
            <numerusform>Jeu automatique terminé&#x202f;: %n parties jouées</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a win of %1 or more</source>
        <extracomment>The strip below the table: %1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>Jeu automatique arrêté&#x202f;: un gain de %1 ou plus</translation>
    </message>
    <message>
        <source>Auto Play stopped: credit below %1</source>
        <extracomment>The strip below the table: %1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>Jeu automatique arrêté&#x202f;: crédit inférieur à %1</translation>
    </message>
    <message>
        <source>Auto Play stopped: not enough credit</source>
        <extracomment>The strip below the table: the credit did not cover the run&apos;s next game.</extracomment>
        <translation>Jeu automatique arrêté&#x202f;: crédit insuffisant</translation>
    </message>
    <message>
        <source>Auto Play stopped: mark 3 to 10 spots</source>
        <extracomment>The strip below the table. A spot is a number the player marks on the board.</extracomment>
        <translation>Jeu automatique arrêté&#x202f;: cochez 3 à 10 numéros</translation>
    </message>
    <message numerus="yes">
        <source>Auto Play stopped after %n game(s)</source>
        <extracomment>The strip below the table: the player ended the run.</extracomment>
        <translation>
            <numerusform>Jeu automatique arrêté après %n partie</numerusform>
            <numerusform>Jeu automatique arrêté après %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto Play stopped: a limit was reached</source>
        <extracomment>The strip below the table: a limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>Jeu automatique arrêté&#x202f;: limite atteinte</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1:-Insert some credit via the coins button or the Fast credit button in 
 the &apos;Options&apos; menu.</source>
        <extracomment>A spot is a number the player marks; a flute is one round of the game, with its own 20-ball draw. The words in capitals are the table&apos;s buttons and panels.</extracomment>
        <translation>1:-Ajoutez du crédit avec le bouton PIÈCES ou le bouton Crédit express du 
 menu «&#x202f;Options&#x202f;».</translation>
    </message>
    <message>
        <source>2:-Click on the numbered balls until
 you have the desired amount of SPOTS marked,(from 3 to 10)</source>
        <translation>2:-Cliquez sur les boules numérotées jusqu&apos;à avoir
 coché le nombre de NUMÉROS voulu (de 3 à 10)</translation>
    </message>
    <message>
        <source>3:-Click on desired BET(BET 1 through to BET 10), 
 This is the amount you will be betting on each FLUTE </source>
        <translation>3:-Cliquez sur la MISE voulue (de MISE 1 à MISE 10), 
 c&apos;est ce que vous misez sur chaque TUBE </translation>
    </message>
    <message>
        <source>4:-Clicking on AUTO SELECT generates your numbers for you.</source>
        <translation>4:-Un clic sur FLASH choisit vos numéros à votre place.</translation>
    </message>
    <message>
        <source>5:-Click on PLAY 1,Play 3,Play 5,or PLAY 10:-
 PLAY 1 plays only the 1st.FLUTE.
 PLAY 3 plays the First 3 FLUTES and so on.</source>
        <translation>5:-Cliquez sur JOUER 1, JOUER 3, JOUER 5 ou JOUER 10&#x202f;:-
 JOUER 1 ne joue que le 1er TUBE.
 JOUER 3 joue les 3 premiers TUBES, et ainsi de suite.</translation>
    </message>
    <message>
        <source>6:-If amount of HITS exceed the line by &gt; 1  then you will be awarded 3 extra balls.</source>
        <translation>6:-Si le nombre de BONS NUMÉROS dépasse la ligne de plus de 1, vous gagnez 3 boules bonus.</translation>
    </message>
    <message>
        <source>7:-Any WILD ball included in a win results in the prize being doubled.</source>
        <translation>7:-Toute boule JOKER comprise dans un gain double ce gain.</translation>
    </message>
    <message>
        <source>8:-To change the amount of SPOTS marked click on ERASE then repeat process (2).</source>
        <translation>8:-Pour changer le nombre de NUMÉROS cochés, cliquez sur EFFACER puis refaites l&apos;étape (2).</translation>
    </message>
    <message>
        <source>9:-To change the numbers selected whilst retaining the same amount of SPOTS marked click on AUTOSELECT.</source>
        <translation>9:-Pour changer les numéros choisis en gardant le même nombre de NUMÉROS cochés, cliquez sur FLASH.</translation>
    </message>
    <message>
        <source>10:-To change speed of execution goto&apos;Options&apos;.</source>
        <translation>10:-Pour changer la vitesse de jeu, allez dans «&#x202f;Options&#x202f;».</translation>
    </message>
    <message>
        <source>11:-To change the player goto &apos;Options&apos;.</source>
        <translation>11:-Pour changer de joueur, allez dans «&#x202f;Options&#x202f;».</translation>
    </message>
    <message>
        <source>12:-To Gain entry to the SELECTION Screen click on ERASE.</source>
        <translation>12:-Pour accéder à l&apos;écran de SÉLECTION, cliquez sur EFFACER.</translation>
    </message>
    <message>
        <source>13:-The &apos;Game&apos; menu: Sound switches every sound off or on, and is remembered.
 Auto Play plays 5 to 100 games on your SPOTS, BET and last PLAY; Esc or a click stops it.
 History lists your last 200 games, newest first, and follows them while open.
 Select a game there and press Replay to watch its balls drop again; Esc or a click ends it.
 Statistics counts the numbers those games drew and tests whether the draw looks fair.</source>
        <translation>13:-Le menu «&#x202f;Jeu&#x202f;»&#x202f;: Son coupe ou rétablit tous les sons, et ce choix est mémorisé.
 Jeu automatique joue 5 à 100 parties sur vos NUMÉROS, votre MISE et le dernier JOUER choisi&#x202f;; Échap ou un clic l&apos;arrête.
 Historique liste vos 200 dernières parties, les plus récentes d&apos;abord, et se met à jour tant qu&apos;il est ouvert.
 Choisissez-y une partie et appuyez sur Revoir pour voir retomber ses boules&#x202f;; Échap ou un clic y met fin.
 Statistiques compte les numéros tirés dans ces parties et teste si le tirage semble équitable.</translation>
    </message>
    <message>
        <source>14:-Game menu, Keep Credit Between Runs: ticked, the player&apos;s credit and statistics are saved after every game and when the game closes; not ticked, they are saved only from &apos;Options&apos;.</source>
        <translation>14:-Menu Jeu, Conserver le crédit d&apos;un lancement à l&apos;autre&#x202f;: coché, crédit et statistiques du joueur sont enregistrés après chaque partie et à la fermeture du jeu&#x202f;; sinon, seulement depuis «&#x202f;Options&#x202f;».</translation>
    </message>
    <message>
        <source>15:-To check a game, find its line in the player&apos;s history file,
 player1-history.jsonl (to player6) beside Zandor.ini, run
 zandore-sim --replay FILE --game LINE and compare what it prints.</source>
        <translation>15:-Vérifier une partie&#x202f;: trouvez sa ligne dans l&apos;historique du joueur,
 player1-history.jsonl (à player6) à côté de Zandor.ini, lancez
 zandore-sim --replay FICHIER --game LIGNE et comparez le résultat.</translation>
    </message>
    <message>
        <source>16:-Keys: Tab and Shift+Tab move through COINS, the board, the BET and PLAY buttons,
 AUTO SELECT, ERASE and EXTRA BALLS; the arrow keys move on the board; Space or Enter
 marks the number or presses the button. C COINS, A AUTO SELECT, E or Delete ERASE,
 B the next BET, 1 3 5 0 PLAY 1 3 5 10, X EXTRA BALLS, Esc stops Auto Play.
 In &apos;Options&apos; Enter is O.K. and Esc is Cancel.</source>
        <translation>16:-Touches&#x202f;: Tab et Maj+Tab parcourent PIÈCES, la grille, les boutons MISE et JOUER,
 FLASH, EFFACER et BOULES BONUS&#x202f;; les flèches se déplacent sur la grille&#x202f;; Espace ou Entrée
 coche le numéro ou appuie sur le bouton. C PIÈCES, A FLASH, E ou Suppr EFFACER,
 B la MISE suivante, 1 3 5 0 JOUER 1 3 5 10, X BOULES BONUS, Échap arrête le Jeu automatique.
 Dans «&#x202f;Options&#x202f;», Entrée vaut O.K. et Échap vaut Annuler.</translation>
    </message>
    <message>
        <source>17:-The strip below the table shows this sitting (since the game started or another player was chosen):
 its time, games, coins wagered and won, and net; and a game that paid back less than it cost.
 Game menu, Reality Check: off unless you choose every 15, 30 or 60 minutes; then a box shows
 your time and coins at the end of a game, and Auto Play waits for your answer.
 Game menu, Limits: none unless you set them; a loss limit (coins of net loss) and a time limit
 (minutes) for a sitting. Once one is reached, PLAY and Auto Play stop for the rest of the sitting.
 A lower limit holds at once; a raised or removed one from the next start of the game.</source>
        <translation>17:-Le bandeau sous la table montre la séance en cours (depuis le lancement du jeu ou le choix d&apos;un autre joueur)&#x202f;:
 sa durée, ses parties, les pièces misées et gagnées, et le solde&#x202f;; et une partie qui a rapporté moins qu&apos;elle n&apos;a coûté.
 Menu Jeu, Bilan de séance&#x202f;: désactivé, sauf si vous choisissez toutes les 15, 30 ou 60 minutes&#x202f;; une fenêtre montre alors
 votre temps et vos pièces à la fin d&apos;une partie, et le Jeu automatique attend votre réponse.
 Menu Jeu, Limites&#x202f;: aucune, sauf si vous les fixez&#x202f;; une limite de perte (pièces de perte nette) et une limite de temps
 (minutes) par séance. Dès que l&apos;une est atteinte, JOUER et le Jeu automatique s&apos;arrêtent pour le reste de la séance.
 Une limite abaissée s&apos;applique aussitôt&#x202f;; une limite relevée ou supprimée, au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>18:-Game menu, Volume: every sound at 100% down to 10% of its loudness, remembered.
 Reduced Motion: the balls appear in their places instead of falling, EXTRA BALLS stays lit
 and the winning balls blink slowly. Until you choose, it follows the desktop&apos;s own setting.</source>
        <translation>18:-Menu Jeu, Volume&#x202f;: chaque son de 100&#x202f;% à 10&#x202f;% de son intensité, et le choix est mémorisé.
 Mouvements réduits&#x202f;: les boules apparaissent à leur place au lieu de tomber, BOULES BONUS reste allumé
 et les boules gagnantes clignotent lentement. Tant que vous n&apos;avez pas choisi, le réglage du bureau s&apos;applique.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>Nothing in the history file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and a new history is started.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the name it was kept under.</extracomment>
        <translation>Rien n&apos;a pu être lu dans le fichier d&apos;historique<byte value="xd"/>%1<byte value="xd"/>qui a donc été conservé sous le nom<byte value="xd"/>%2<byte value="xd"/>et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history file<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the history file&apos;s name, %2 the reason.</extracomment>
        <translation>La partie qui vient d&apos;être jouée n&apos;a pas pu être conservée dans le fichier d&apos;historique<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Le jeu continue, et chaque partie suivante sera de nouveau tentée.</translation>
    </message>
    <message>
        <source>The game just played could not be kept in the history<byte value="xd"/>%1<byte value="xd"/>The game goes on, and each next game is tried again.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>La partie qui vient d&apos;être jouée n&apos;a pas pu être conservée dans l&apos;historique<byte value="xd"/>%1<byte value="xd"/>Le jeu continue, et chaque partie suivante sera de nouveau tentée.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the link, %2 the error&apos;s number.</extracomment>
        <translation>Erreur à l&apos;ouverture du lien vers %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ExecuteLink</source>
        <translation>Ouverture du lien</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <translation>Désolé... Vous avez atteint la limite, <byte value="xd"/>Commencez par en perdre un peu<byte value="xd"/>(Ça ne devrait pas tarder&#x202f;!!!)</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>No player slot is active.</source>
        <translation>Aucun emplacement de joueur n&apos;est actif.</translation>
    </message>
    <message>
        <source>It cannot be read, and writing it anew would lose the games it holds.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>Il est illisible, et le réécrire ferait perdre les parties qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Nothing in it can be read as games, and it could not be moved aside.</source>
        <extracomment>Why a game could not be kept in the player&apos;s history file, which &quot;it&quot; stands for.</extracomment>
        <translation>Rien n&apos;y est lisible comme des parties, et il n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>The player records file<byte value="xd"/>%1<byte value="xd"/>is larger than %3 MB, far more than records can hold, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under, %3 a size in megabytes.</extracomment>
        <translation>Le fichier des joueurs<byte value="xd"/>%1<byte value="xd"/>dépasse %3 Mo, bien plus que ne peuvent en occuper des données de joueurs&#x202f;; il a donc été conservé sous le nom<byte value="xd"/>%2<byte value="xd"/>et le jeu démarre avec des données neuves.</translation>
    </message>
    <message>
        <source>Nothing in the player records file<byte value="xd"/>%1<byte value="xd"/>could be read, so it was kept as<byte value="xd"/>%2<byte value="xd"/>and the game starts with new records.</source>
        <extracomment>A message box: %1 is the records file, %2 the name it was kept under.</extracomment>
        <translation>Rien n&apos;a pu être lu dans le fichier des joueurs<byte value="xd"/>%1<byte value="xd"/>qui a donc été conservé sous le nom<byte value="xd"/>%2<byte value="xd"/>et le jeu démarre avec des données neuves.</translation>
    </message>
    <message>
        <source>Neither XDG_CONFIG_HOME nor HOME names a folder (as a full path), so there is no folder to keep the records in.</source>
        <extracomment>XDG_CONFIG_HOME and HOME are the names of environment variables and stay as they are.</extracomment>
        <translation>Ni XDG_CONFIG_HOME ni HOME ne désigne un dossier (par un chemin complet)&#x202f;: il n&apos;y a donc aucun dossier où conserver les données.</translation>
    </message>
    <message>
        <source>It cannot be read, and a save would lose what it holds.</source>
        <extracomment>Why the player records could not be saved; &quot;it&quot; is the records file.</extracomment>
        <translation>Il est illisible, et un enregistrement ferait perdre ce qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The file cannot be read as player records and could not be moved aside.</source>
        <translation>Le fichier ne peut pas être lu comme des données de joueurs et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>No copy of it could be made beside it, so it was left as it was.</source>
        <extracomment>Why a file of the game was not written; &quot;it&quot; is that file, which holds text the game did not write.</extracomment>
        <translation>Aucune copie n&apos;a pu en être faite à côté de lui&#x202f;; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <extracomment>Why a file of the game could not be read or written. Here and in the reasons below, &quot;it&quot; is the file.</extracomment>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The disk is mounted read-only.</source>
        <translation>Le disque est monté en lecture seule.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>It is a link to something other than a file.</source>
        <translation>C&apos;est un lien vers autre chose qu&apos;un fichier.</translation>
    </message>
    <message>
        <source>A folder is in the way of the file.</source>
        <translation>Un dossier occupe la place du fichier.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Its folder is taken by a file.</source>
        <translation>Un fichier occupe la place de son dossier.</translation>
    </message>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Son dossier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk may be full, or another program may be holding the file.</source>
        <translation>Le disque est peut-être plein, ou un autre programme bloque le fichier.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is missing, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Le module de son du jeu<byte value="xd"/>%1<byte value="xd"/>est absent&#x202f;: le jeu se joue donc sans son.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>is not the one this game was built with: an interrupted install or a faulty disk may have damaged it. It was not loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Le module de son du jeu<byte value="xd"/>%1<byte value="xd"/>n&apos;est pas celui avec lequel ce jeu a été construit&#x202f;: une installation interrompue ou un disque défectueux a pu l&apos;endommager. Il n&apos;a pas été chargé, et le jeu se joue donc sans son.</translation>
    </message>
    <message>
        <source>The game ended while loading its sound module<byte value="xd"/>%1<byte value="xd"/>at its last start, so it is not loaded again, and the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Au dernier lancement, le jeu s&apos;est arrêté en chargeant son module de son<byte value="xd"/>%1<byte value="xd"/>Il n&apos;est donc plus chargé, et le jeu se joue sans son.</translation>
    </message>
    <message>
        <source>The game&apos;s sound module<byte value="xd"/>%1<byte value="xd"/>could not be loaded, so the game plays without sound.</source>
        <extracomment>%1 is the sound module&apos;s file name.</extracomment>
        <translation>Le module de son du jeu<byte value="xd"/>%1<byte value="xd"/>n&apos;a pas pu être chargé&#x202f;: le jeu se joue donc sans son.</translation>
    </message>
    <message>
        <source>&amp;Sound (unavailable)</source>
        <extracomment>The Sound entry of the Game menu when the sound cannot be played.</extracomment>
        <translation>&amp;Son (indisponible)</translation>
    </message>
    <message>
        <source>Installing the game again brings the sound back. Turning the sound off stops this message at later starts.</source>
        <translation>Réinstaller le jeu rétablit le son. Couper le son évite ce message aux lancements suivants.</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Couper le son</translation>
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
        <translation>Le fichier des joueurs<byte value="xd"/>%1<byte value="xd"/>est inutilisable.<byte value="xd"/>%2<byte value="xd"/>Le jeu démarre avec des données vides, et rien ne peut être enregistré tant que ce n&apos;est pas corrigé.</translation>
    </message>
    <message>
        <source>The player records cannot be kept.<byte value="xd"/>%1<byte value="xd"/>The game starts with empty records, and nothing can be saved until this is put right.</source>
        <extracomment>%1 is the reason the records cannot be kept.</extracomment>
        <translation>Les données des joueurs ne peuvent pas être conservées.<byte value="xd"/>%1<byte value="xd"/>Le jeu démarre avec des données vides, et rien ne peut être enregistré tant que ce n&apos;est pas corrigé.</translation>
    </message>
    <message>
        <source>The player records could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it could not be saved.</extracomment>
        <translation>Les données des joueurs n&apos;ont pas pu être enregistrées dans<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Le jeu continue, mais ce qui n&apos;a pas été enregistré sera perdu à sa fermeture.</translation>
    </message>
    <message>
        <source>The player records could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on, but what was not saved is lost when it ends.</source>
        <extracomment>%1 is the reason the records could not be saved.</extracomment>
        <translation>Les données des joueurs n&apos;ont pas pu être enregistrées.<byte value="xd"/>%1<byte value="xd"/>Le jeu continue, mais ce qui n&apos;a pas été enregistré sera perdu à sa fermeture.</translation>
    </message>
    <message>
        <source>The setting could not be saved to<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason the setting could not be saved.</extracomment>
        <translation>Le réglage n&apos;a pas pu être enregistré dans<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Il reste valable jusqu&apos;à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The setting could not be saved.<byte value="xd"/>%1<byte value="xd"/>It holds until the game ends.</source>
        <extracomment>%1 is the reason the setting could not be saved.</extracomment>
        <translation>Le réglage n&apos;a pas pu être enregistré.<byte value="xd"/>%1<byte value="xd"/>Il reste valable jusqu&apos;à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>StartGuard</name>
    <message>
        <source>The computer &quot;%1&quot; may be running the game on these player records: its lock file is<byte value="xd"/>%2<byte value="xd"/>If the game runs there, playing here as well would save over its records.<byte value="xd"/>Start the game here anyway?</source>
        <extracomment>%1 is the other computer&apos;s name, %2 the lock file&apos;s name.</extracomment>
        <translation>L&apos;ordinateur «&#x202f;%1&#x202f;» fait peut-être tourner le jeu sur ces données de joueurs&#x202f;: son fichier de verrou est<byte value="xd"/>%2<byte value="xd"/>Si le jeu y tourne, jouer aussi ici écraserait ses données.<byte value="xd"/>Démarrer quand même le jeu ici&#x202f;?</translation>
    </message>
    <message>
        <source>Start Anyway</source>
        <translation>Démarrer quand même</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Another copy of the game seems to be running (process %1), but it does not answer.<byte value="xd"/>Its lock file is<byte value="xd"/>%2<byte value="xd"/>If no other copy runs, delete that file and start again.</source>
        <extracomment>%1 is the other copy&apos;s process number, %2 the lock file&apos;s name.</extracomment>
        <translation>Une autre copie du jeu semble ouverte (processus %1), mais elle ne répond pas.<byte value="xd"/>Son fichier de verrou est<byte value="xd"/>%2<byte value="xd"/>Si aucune autre copie ne tourne, supprimez ce fichier et relancez le jeu.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file<byte value="xd"/>%1<byte value="xd"/>cannot be replaced.<byte value="xd"/>If no other copy of the game runs, delete that file and start again.</source>
        <extracomment>%1 is the lock file&apos;s name.</extracomment>
        <translation>Le jeu ne peut pas démarrer&#x202f;: son fichier de verrou<byte value="xd"/>%1<byte value="xd"/>ne peut pas être remplacé.<byte value="xd"/>Si aucune autre copie du jeu ne tourne, supprimez ce fichier et relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>B for the next bet</source>
        <extracomment>The keys that press a BET button, in its tooltip. B is the key and stays B.</extracomment>
        <translation>B pour la mise suivante</translation>
    </message>
    <message>
        <source>EXTRA BALLS</source>
        <extracomment>The button that drops the three extra balls a winning flute earned.</extracomment>
        <translation>BOULES BONUS</translation>
    </message>
    <message>
        <source>Auto play</source>
        <extracomment>The table&apos;s status panel while auto-play plays games one after another by itself.</extracomment>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>COINS</source>
        <extracomment>The button that inserts coins into the player&apos;s credit.</extracomment>
        <translation>PIÈCES</translation>
    </message>
    <message>
        <source>PLAY 10</source>
        <extracomment>PLAY n plays a game on n flutes, the ten columns the balls fall into.</extracomment>
        <translation>JOUER 10</translation>
    </message>
    <message>
        <source>BET 10</source>
        <extracomment>BET n bets n coins on each flute played.</extracomment>
        <translation>MISE 10</translation>
    </message>
    <message>
        <source>PLAY 5</source>
        <translation>JOUER 5</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>MISE 5</translation>
    </message>
    <message>
        <source>PLAY 3</source>
        <translation>JOUER 3</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>MISE 2</translation>
    </message>
    <message>
        <source>PLAY 1</source>
        <translation>JOUER 1</translation>
    </message>
    <message>
        <source>BET 1</source>
        <translation>MISE 1</translation>
    </message>
    <message>
        <source>ERASE</source>
        <extracomment>The button that clears the player&apos;s marked numbers.</extracomment>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>E or Delete</source>
        <extracomment>The keys that press ERASE, in its tooltip: E stays E; Delete is the key as the keyboard names it.</extracomment>
        <translation>E ou Suppr</translation>
    </message>
    <message>
        <source>AUTO SELECT</source>
        <extracomment>The button that marks numbers for the player at random.</extracomment>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Flutes</source>
        <extracomment>The ball area: the ten columns each game&apos;s balls fall into.</extracomment>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Credit</source>
        <extracomment>The panel of the player&apos;s credit, in coins.</extracomment>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Win</source>
        <extracomment>The panel of what the last game won, in coins (a noun).</extracomment>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The panel of the game&apos;s whole bet, in coins (a noun).</extracomment>
        <translation>Mise</translation>
    </message>
</context>
<context>
    <name>zandore::AboutZandore</name>
    <message>
        <source>See More Slots At :-</source>
        <extracomment>Leads to the button beside it, which opens the game&apos;s README.</extracomment>
        <translation>D&apos;autres jeux sur&#x202f;:-</translation>
    </message>
    <message>
        <source>The Zandore README</source>
        <translation>Le README de Zandore</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation> pièces</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>PLAY %1 at BET %2: %3 coins a game, on the marked spots.</source>
        <extracomment>PLAY and BET are the table&apos;s buttons; %1 the flutes played, %2 the bet, %3 what a game costs. A spot is a number the player marks.</extracomment>
        <translation>JOUER %1, MISE %2&#x202f;: %3 pièces par partie, sur les numéros cochés.</translation>
    </message>
    <message>
        <source>Games to play</source>
        <translation>Parties à jouer</translation>
    </message>
    <message>
        <source>Stop when one game wins at least</source>
        <translation>Arrêter si une partie gagne au moins</translation>
    </message>
    <message>
        <source>Stop when the credit falls below</source>
        <translation>Arrêter si le crédit passe sous</translation>
    </message>
    <message>
        <source>Esc or a click on the table stops it before the next game.</source>
        <translation>Échap ou un clic sur la table l&apos;arrête avant la partie suivante.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zandore::BallView</name>
    <message>
        <source>Sorry but an Unexpected Error has Occured,results may not be as expected !!Keep clicking and hopefully this message will eventually go.</source>
        <extracomment>Shown when the blinking of the winning balls fails; the game goes on.</extracomment>
        <translation>Désolé, une erreur inattendue s&apos;est produite, les résultats risquent d&apos;être faussés&#x202f;!! Continuez à cliquer, ce message devrait finir par disparaître.</translation>
    </message>
</context>
<context>
    <name>zandore::CreditChart</name>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
    <message>
        <source>wagered %1</source>
        <extracomment>Above a bar of the coins wagered; %1 is how many.</extracomment>
        <translation>misé %1</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>Above a bar of the coins won; %1 is how many.</extracomment>
        <translation>gagné %1</translation>
    </message>
</context>
<context>
    <name>zandore::FirstRunCard</name>
    <message>
        <source>First Steps</source>
        <extracomment>The title of the card that shows a new player the first steps, and the Help box&apos;s button that shows it again.</extracomment>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>1. Click COINS: each click puts five coins into your CREDIT.</source>
        <extracomment>The first of four steps on the card a new player sees. COINS and CREDIT are the table&apos;s button and panel, named by the words painted on them.</extracomment>
        <translation>1. Cliquez sur PIÈCES&#x202f;: chaque clic ajoute cinq pièces à votre CRÉDIT.</translation>
    </message>
    <message>
        <source>2. Mark 3 to 10 numbers on the board, or click AUTO SELECT.</source>
        <extracomment>A step of the card. AUTO SELECT is the table&apos;s button that marks random numbers.</extracomment>
        <translation>2. Cochez 3 à 10 numéros sur la grille, ou cliquez sur FLASH.</translation>
    </message>
    <message>
        <source>3. Choose BET 1, 2, 5 or 10: the coins you bet on each flute.</source>
        <extracomment>A step of the card. BET 1 to BET 10 are the table&apos;s buttons; a flute is one column of the ball area, with its own draw of 20 balls.</extracomment>
        <translation>3. Choisissez MISE 1, 2, 5 ou 10&#x202f;: les pièces que vous misez sur chaque tube.</translation>
    </message>
    <message>
        <source>4. Press PLAY 1, 3, 5 or 10 to play that many flutes, each with its own draw of 20 balls.</source>
        <extracomment>A step of the card. PLAY 1 to PLAY 10 are the table&apos;s buttons.</extracomment>
        <translation>4. Appuyez sur JOUER 1, 3, 5 ou 10 pour jouer autant de tubes, chacun avec son propre tirage de 20 boules.</translation>
    </message>
    <message>
        <source>A flute wins when its hits rise above the line drawn across the flutes. A ball marked W is wild: it counts as a hit and doubles most prizes.</source>
        <extracomment>On the card: the line drawn across the flutes, and the rare wild ball with a W on it.</extracomment>
        <translation>Un tube gagne quand ses bons numéros dépassent la ligne tracée en travers des tubes. Une boule marquée d&apos;un W est une boule joker&#x202f;: elle compte comme un bon numéro et double la plupart des gains.</translation>
    </message>
    <message>
        <source>Your credit is kept when you close Options with O.K., or after every game with Keep Credit Between Runs. Without either, the next start brings back the credit last kept.</source>
        <extracomment>On the card. Options is the menu entry, O.K. the button that closes it saving; Keep Credit Between Runs is the switch below this text and in the Game menu.</extracomment>
        <translation>Votre crédit est conservé quand vous fermez «&#x202f;Options&#x202f;» avec O.K., ou après chaque partie avec «&#x202f;Conserver le crédit d&apos;un lancement à l&apos;autre&#x202f;». Sinon, le lancement suivant reprend le dernier crédit conservé.</translation>
    </message>
    <message>
        <source>Click, or press Enter, Space or Esc, to begin. Help shows this card again.</source>
        <extracomment>At the foot of the card: how to put it away, and that the Help menu shows it again.</extracomment>
        <translation>Cliquez, ou appuyez sur Entrée, Espace ou Échap, pour commencer. Le menu Aide réaffiche cette carte.</translation>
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
        <translation>Historique</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The columns of the list of games: a spot is a number the player marks, a flute one round of a game.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Flutes</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Hits by flute</source>
        <translation>Bons numéros par tube</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Hits by flute: W the wild ball came to rest, + the flute took the extra balls.</source>
        <translation>Bons numéros par tube&#x202f;: W, la boule joker s&apos;est arrêtée dans le tube&#x202f;; +, le tube a reçu les boules bonus.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Drops the selected game&apos;s balls again on the table; Esc or a click on the table ends it.</source>
        <translation>Fait retomber les boules de la partie choisie sur la table&#x202f;; Échap ou un clic sur la table y met fin.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Writes the listed games, a row for each flute, and how often each number was drawn as two CSV files.</source>
        <translation>Enregistre les parties listées, une ligne par tube, et la fréquence de tirage de chaque numéro dans deux fichiers CSV.</translation>
    </message>
    <message>
        <source>Export the games</source>
        <extracomment>The filter keeps its pattern in brackets.</extracomment>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>Historique&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1    wagered %2    won %3    net %4    return %5</source>
        <extracomment>%1 is how many games, %2 to %4 coins, %5 the share of the wagers won back, in per cent.</extracomment>
        <translation>%1    misé %2    gagné %3    solde %4    taux de retour %5</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A return in per cent; %1 is its figure.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The games could not be exported to %1.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason.</extracomment>
        <translation>Les parties n&apos;ont pas pu être exportées vers %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The games were exported to %1, but the number counts could not be written to %2.<byte value="xd"/>%3</source>
        <extracomment>%1 and %2 are the names of the two files, %3 the reason.</extracomment>
        <translation>Les parties ont été exportées vers %1, mais la fréquence des numéros n&apos;a pas pu être écrite dans %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The games were exported to %1,<byte value="xd"/>and how often each number was drawn to %2.</source>
        <extracomment>%1 and %2 are the names of the two files.</extracomment>
        <translation>Les parties ont été exportées vers %1,<byte value="xd"/>et la fréquence de tirage de chaque numéro vers %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>This game cannot be replayed: it was kept without the seed that draws it again.</source>
        <translation>Cette partie ne peut pas être revue&#x202f;: elle a été conservée sans la graine qui permet de la tirer à nouveau.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its row holds no game the table could have played (its spots, bet or flutes are out of range). The history file may have been edited.</source>
        <translation>Cette partie ne peut pas être revue&#x202f;: sa ligne ne contient aucune partie que la table aurait pu jouer (numéros, mise ou tubes hors limites). Le fichier d&apos;historique a peut-être été modifié.</translation>
    </message>
    <message>
        <source>This game is not replayed: drawn again from its seed, its balls differ from the ones its row records. The history file may have been edited, or written by another version of the game.</source>
        <translation>Cette partie n&apos;est pas revue&#x202f;: tirées à nouveau à partir de sa graine, ses boules diffèrent de celles que sa ligne enregistre. Le fichier d&apos;historique a peut-être été modifié, ou écrit par une autre version du jeu.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>zandore::LimitsDialog</name>
    <message>
        <source>none</source>
        <extracomment>Shown in a limit&apos;s box when it is 0: no limit.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Limits for %1&apos;s sittings. Once one is reached, PLAY and auto-play
stay closed until another player is chosen or the game starts again.</source>
        <extracomment>%1 is the player&apos;s name; a sitting lasts from the game&apos;s start, or the choice of a player, to its end. PLAY is the table&apos;s button.</extracomment>
        <translation>Limites des séances de %1. Dès que l&apos;une est atteinte, JOUER et le jeu automatique
restent bloqués jusqu&apos;au choix d&apos;un autre joueur ou au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>Loss limit (net loss)</source>
        <translation>Limite de perte (perte nette)</translation>
    </message>
    <message>
        <source> coins</source>
        <extracomment>After a number of coins in a box; its blank keeps them apart.</extracomment>
        <translation> pièces</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After a number of minutes in a box; its blank keeps them apart.</extracomment>
        <translation> minutes</translation>
    </message>
    <message>
        <source>In force now: loss %1, time %2.</source>
        <extracomment>%1 is the loss limit, %2 the time limit, each &quot;none&quot; or a figure with its unit.</extracomment>
        <translation>Limites en vigueur — perte&#x202f;: %1, temps&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>A raised or removed limit takes effect the next time the game starts.</source>
        <translation>Une limite relevée ou supprimée prend effet au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>A lower limit holds at once; a raised or removed one waits for the next start.</source>
        <translation>Une limite abaissée s&apos;applique aussitôt&#x202f;; une limite relevée ou supprimée attend le prochain lancement.</translation>
    </message>
</context>
<context>
    <name>zandore::Menus</name>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Stop &amp;Auto Play</source>
        <translation>Arrêter le &amp;jeu automatique</translation>
    </message>
    <message>
        <source>&amp;Auto Play...</source>
        <translation>&amp;Jeu automatique...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Payout Schedule</source>
        <translation>&amp;Table des gains</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Keep Credit Between Runs</source>
        <translation>&amp;Conserver le crédit d&apos;un lancement à l&apos;autre</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>PLAYER %1</source>
        <extracomment>Who a window is about when the player has no name; %1 is the player&apos;s slot, 1 to 6.</extracomment>
        <translation>JOUEUR %1</translation>
    </message>
    <message>
        <source>Reduced &amp;Motion</source>
        <translation>&amp;Mouvements réduits</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>After a volume&apos;s figure, as in &quot;50%&quot;; write it as your language writes a percentage.</extracomment>
        <translation>&#x202f;%</translation>
    </message>
    <message>
        <source>High &amp;Contrast</source>
        <translation>&amp;Fort contraste</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Shows the table over the whole screen, without the window&apos;s frame.</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the window and the table in it one step larger.</extracomment>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the window and the table in it one step smaller.</extracomment>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>Gives the window and the table their own size again (100 %).</extracomment>
        <translation>&amp;Taille réelle</translation>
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
        <translation>Joueur actuel    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Joueur actuel   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Joueur actuel  %1</translation>
    </message>
    <message>
        <source>Zandore Options</source>
        <translation>Options de Zandore</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>The name box sits in the run of blanks, so the two parts must stay at either end.</extracomment>
        <translation>Nom du joueur                                              puis Entrée</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <extracomment>The speed at which the balls are drawn.</extracomment>
        <translation>Vitesse des boules</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <extracomment>The name a screen reader gives a speed button; %1 is the speed, 1 (fastest) to 5.</extracomment>
        <translation>Vitesse %1</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under a row of speed buttons, fastest at the left: the two words stay at either end.</extracomment>
        <translation>&lt;&lt;&lt;Plus rapide                              Plus lent&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Fast credit</source>
        <extracomment>The name a screen reader gives the button, a picture, that fills the credit at once.</extracomment>
        <translation>Crédit express</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>O.K. Fermer et enregistrer</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Effacer les données du joueur  (%1)</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Parties jouées      </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Parties jouées          </translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Parties jouées            %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total misé     </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total misé         </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Total misé                %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total gagné      </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total gagné          </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Total gagné                 %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Gains/Pertes     </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Gains/Pertes      </translation>
    </message>
    <message>
        <source>Winning/Losing           %1</source>
        <translation>Gains/Pertes              %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <extracomment>The share of the wagers paid back to the player, in per cent; %1 is that share.</extracomment>
        <translation>Taux de retour     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Taux de retour </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Taux de retour          %1&#x202f;%</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total investi      </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total investi     </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Total investi               %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Aucun nom saisi</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <extracomment>The share of the wagers paid back to the player, in per cent.</extracomment>
        <translation>Taux de retour          –&#x202f;%</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>%1 is the speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Vitesse actuelle =   %1</translation>
    </message>
</context>
<context>
    <name>zandore::PaySheet</name>
    <message>
        <source>returns</source>
        <extracomment>The heading of the row of returns: the share of all bets each spot count pays back. A word too long for its room may break over two lines (&quot;Auszahlungs-&quot; and &quot;quote&quot; on the next).</extracomment>
        <translation>taux de retour</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <extracomment>The chance of a prize: one flute in %1 wins it.</extracomment>
        <translation>1 sur %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A return in per cent; %1 is its figure.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>spots marked</source>
        <extracomment>Over the columns: how many numbers the player marked.</extracomment>
        <translation>numéros cochés</translation>
    </message>
    <message>
        <source>hits</source>
        <extracomment>Beside the rows: how many of the player&apos;s numbers were drawn.</extracomment>
        <translation>bons numéros</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The colour the hits that win the extra balls are printed in, on the sheet above.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>The numbers marked in %1 are the hits needed to win the 3 extra balls.</source>
        <extracomment>%1 is the word for red, printed in red.</extracomment>
        <translation>Les nombres en %1 indiquent combien de bons numéros il faut pour gagner les 3 boules bonus.</translation>
    </message>
    <message>
        <source>Balls marked with a W are wild balls and pay double when used.</source>
        <extracomment>W is the letter on the wild ball drawn beside this note.</extracomment>
        <translation>Les boules marquées d&apos;un W sont des boules joker et paient double quand elles comptent dans un gain.</translation>
    </message>
    <message>
        <source>Under each prize: its chance on a flute played. Returns: the share of all bets paid back.</source>
        <extracomment>A flute is one round of the game, with its own draw; a game plays 1 to 10 of them.</extracomment>
        <translation>Sous chaque gain&#x202f;: sa probabilité par tube joué. Taux de retour&#x202f;: la part des mises reversée aux joueurs.</translation>
    </message>
    <message>
        <source>Both are long-run averages, exact from the rules. The flutes of one game share the</source>
        <extracomment>This line and the next read as one sentence broken over two lines.</extracomment>
        <translation>Ce sont deux moyennes à long terme, exactes d&apos;après les règles. Les tubes d&apos;une partie partagent le</translation>
    </message>
    <message>
        <source>count that keeps wild balls rare, which changes no average.</source>
        <translation>compteur qui garde les boules joker rares, ce qui ne change aucune moyenne.</translation>
    </message>
    <message>
        <source>close pay sheet</source>
        <translation>fermer la table des gains</translation>
    </message>
    <message>
        <source>Payout  Schedule </source>
        <translation>Table des gains</translation>
    </message>
</context>
<context>
    <name>zandore::RealityCheckDialog</name>
    <message>
        <source>Reality Check</source>
        <translation>Bilan de séance</translation>
    </message>
    <message>
        <source>Show how long you have played, and what it has cost,
at the end of a game once this much time has passed:</source>
        <translation>Afficher depuis combien de temps vous jouez, et ce que cela a coûté,
à la fin d&apos;une partie, une fois ce temps écoulé&#x202f;:</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>How often the reality check shows; its singular reads without a figure: &quot;Every minute&quot;.</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minute(s)</source>
        <translation>
            <numerusform>Chaque minute</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Sitting</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <extracomment>%1 is a number of minutes, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s)</source>
        <extracomment>%1 is a number of games, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 partie</numerusform>
            <numerusform>%1 parties</numerusform>
        </translation>
    </message>
    <message>
        <source>wagered %1, won %2, net %3</source>
        <extracomment>A sitting&apos;s coins: %1 wagered, %2 won, %3 the net result (won less wagered).</extracomment>
        <translation>misé %1, gagné %2, solde %3</translation>
    </message>
    <message numerus="yes">
        <source>Sitting %1:%2   %3 game(s)   wagered %4   won %5   net %6</source>
        <extracomment>The strip below the table. A sitting is the player&apos;s session at the table: %1:%2 its hours and minutes, %3 the games played (this number chooses the plural form), %4 the coins wagered, %5 won, %6 the net result.</extracomment>
        <translation>
            <numerusform>Séance %1:%2   %3 partie   misé %4   gagné %5   solde %6</numerusform>
            <numerusform>Séance %1:%2   %3 parties   misé %4   gagné %5   solde %6</numerusform>
        </translation>
    </message>
    <message>
        <source>last game: won %1 for %2, net %3</source>
        <extracomment>Beside the strip when the last game paid back less than it cost: %1 coins won, %2 its cost, %3 the net.</extracomment>
        <translation>dernière partie&#x202f;: gain %1 pour %2, solde %3</translation>
    </message>
    <message>
        <source>You have played for %1: %2, %3.</source>
        <extracomment>%1 is the time played (&quot;30 minutes&quot;), %2 the games played (&quot;64 games&quot;), %3 the coins (&quot;wagered 640, won 585, net -55&quot;).</extracomment>
        <translation>Vous jouez depuis %1&#x202f;: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Your time limit of %1 minute(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of minutes the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Votre limite de temps de %1 minute pour cette séance est atteinte.</numerusform>
            <numerusform>Votre limite de temps de %1 minutes pour cette séance est atteinte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your loss limit of %1 coin(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of coins the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Votre limite de perte de %1 pièce pour cette séance est atteinte.</numerusform>
            <numerusform>Votre limite de perte de %1 pièces pour cette séance est atteinte.</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY and auto-play are closed for the rest of the sitting.</source>
        <extracomment>PLAY names the table&apos;s play buttons.</extracomment>
        <translation>JOUER et le jeu automatique sont bloqués jusqu&apos;à la fin de la séance.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Reality Check...</source>
        <translation>&amp;Bilan de séance...</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limites...</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter de jouer</translation>
    </message>
    <message>
        <source>The limits are saved. A limit you raised or removed takes effect the next time the game starts;<byte value="xd"/>until then the one in force still holds.</source>
        <translation>Les limites sont enregistrées. Une limite relevée ou supprimée prend effet au prochain lancement du jeu&#x202f;;<byte value="xd"/>d&apos;ici là, celle en vigueur s&apos;applique toujours.</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limite atteinte</translation>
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
            <numerusform>%1&#x202f;: tiré %2 fois, attendu %3</numerusform>
            <numerusform>%1&#x202f;: tiré %2 fois, attendu %3</numerusform>
        </translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look unusual. Check a game with Replay in the History window: it draws the game again from its seed.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 pour %2 degrés de liberté, %3&#x202f;: les tirages semblent inhabituels. Vérifiez une partie avec Revoir dans la fenêtre Historique&#x202f;: la partie est tirée à nouveau à partir de sa graine.</translation>
    </message>
    <message>
        <source>χ² = %1 on %2 degrees of freedom, %3: the draws look like a fair draw.</source>
        <extracomment>The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.</extracomment>
        <translation>χ² = %1 pour %2 degrés de liberté, %3&#x202f;: les tirages ressemblent à un tirage équitable.</translation>
    </message>
    <message numerus="yes">
        <source>%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would see %5 %–%6 %.</source>
        <extracomment>%1 how many spots (numbers marked), %2 the share of the bets won back in per cent, %3 the flutes played, %4 the share the odds give, %5 and %6 the range most players would see.</extracomment>
        <translation>
            <numerusform>%1 numéros&#x202f;: %2&#x202f;% rendus sur %3 tube&#x202f;; les probabilités prévoient %4&#x202f;%, et 95&#x202f;% des joueurs verraient de %5&#x202f;% à %6&#x202f;%.</numerusform>
            <numerusform>%1 numéros&#x202f;: %2&#x202f;% rendus sur %3 tubes&#x202f;; les probabilités prévoient %4&#x202f;%, et 95&#x202f;% des joueurs verraient de %5&#x202f;% à %6&#x202f;%.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>How often each number came among the first 20 balls of every played flute</source>
        <translation>Fréquence de chaque numéro parmi les 20 premières boules de chaque tube joué</translation>
    </message>
    <message>
        <source>Each number shows its count; the stronger its shade, the more often it came. %2 and a red rim mark the %1 most-drawn numbers (hot), %3 and a blue rim the %1 least-drawn (cold). Past draws do not change the next draw: every number has the same chance in every flute.</source>
        <extracomment>%1 is how many numbers are marked hot, and as many cold; %2 and %3 are the signs drawn in the corner of a hot and of a cold number.</extracomment>
        <translation>Chaque numéro affiche son nombre de sorties&#x202f;; plus sa teinte est soutenue, plus il est sorti souvent. %2 et un contour rouge marquent les %1 numéros les plus tirés (chauds), %3 et un contour bleu les %1 moins tirés (froids). Les tirages passés ne changent pas le suivant&#x202f;: chaque numéro a la même chance dans chaque tube.</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistiques&#x202f;: %1</translation>
    </message>
    <message>
        <source>Drawing the kept games again from their seeds...</source>
        <translation>Nouveau tirage des parties conservées à partir de leurs graines...</translation>
    </message>
    <message>
        <source>hot: among the %1 most drawn</source>
        <extracomment>%1 is how many numbers are marked hot.</extracomment>
        <translation>chaud&#x202f;: parmi les %1 plus tirés</translation>
    </message>
    <message>
        <source>cold: among the %1 least drawn</source>
        <extracomment>%1 is how many numbers are marked cold.</extracomment>
        <translation>froid&#x202f;: parmi les %1 moins tirés</translation>
    </message>
    <message>
        <source>No game kept with its seed yet: there is no draw to test.</source>
        <translation>Aucune partie conservée avec sa graine pour l&apos;instant&#x202f;: aucun tirage à tester.</translation>
    </message>
    <message numerus="yes">
        <source>The wild ball came among the first 20 balls of %1 flute(s) of %2; a fair draw brings it %3 times on average.</source>
        <extracomment>%1 how many flutes the wild ball came in, %2 the flutes played, %3 how many a fair draw would bring.</extracomment>
        <translation>
            <numerusform>La boule joker est sortie parmi les 20 premières boules de %1 tube sur %2&#x202f;; un tirage équitable l&apos;amène %3 fois en moyenne.</numerusform>
            <numerusform>La boule joker est sortie parmi les 20 premières boules de %1 tubes sur %2&#x202f;; un tirage équitable l&apos;amène %3 fois en moyenne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 game(s) kept with their seeds, drawn again by the game&apos;s own replay.</source>
        <extracomment>A seed is what draws a game again; %1 is how many games.</extracomment>
        <translation>
            <numerusform>D&apos;après %1 partie conservée avec sa graine, tirée à nouveau par le mode Revoir du jeu.</numerusform>
            <numerusform>D&apos;après %1 parties conservées avec leurs graines, tirées à nouveau par le mode Revoir du jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) without a seed are left out.</source>
        <translation>
            <numerusform>%1 partie sans graine est écartée.</numerusform>
            <numerusform>%1 parties sans graine sont écartées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) whose seed does not draw what they recorded are left out.</source>
        <translation>
            <numerusform>%1 partie dont la graine ne redonne pas le tirage enregistré est écartée.</numerusform>
            <numerusform>%1 parties dont la graine ne redonne pas le tirage enregistré sont écartées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Zandore</name>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name.</extracomment>
        <translation>Joueur actuel       %1</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <extracomment>Added to the main window&apos;s title while a kept game is shown again.
----------
The table&apos;s status panel while a kept game is shown again.</extracomment>
        <translation>REVOIR</translation>
    </message>
    <message>
        <source>                             K      E      N       O             K      E       N      O</source>
        <extracomment>The main window&apos;s title before a player is chosen: the game&apos;s name, spaced out twice.</extracomment>
        <translation>                             K      E      N       O             K      E       N      O</translation>
    </message>
    <message>
        <source>credit</source>
        <extracomment>The credit panel&apos;s caption until the player&apos;s credit is shown in it.</extracomment>
        <translation>crédit</translation>
    </message>
    <message>
        <source>LAST GAME</source>
        <extracomment>The table&apos;s status panel during the last game of an auto-play run.</extracomment>
        <translation>DERNIÈRE PARTIE</translation>
    </message>
    <message>
        <source>YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS<byte value="xd"/> CLICK ON COINS BUTTON</source>
        <extracomment>COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>VOUS N&apos;AVEZ AUCUN CRÉDIT... VEUILLEZ INSÉRER DES PIÈCES<byte value="xd"/> CLIQUEZ SUR LE BOUTON PIÈCES</translation>
    </message>
    <message numerus="yes">
        <source>Flute %1: %n hits</source>
        <extracomment>A flute is one column of the ball area, with its own draw of 20 balls; %1 is its number, %n the balls it caught that match the player&apos;s numbers. Read by a screen reader after a game.</extracomment>
        <translation>
            <numerusform>Tube %1&#x202f;: %n bon numéro</numerusform>
            <numerusform>Tube %1&#x202f;: %n bons numéros</numerusform>
        </translation>
    </message>
    <message>
        <source>wild ball</source>
        <extracomment>The flute caught the wild ball, the rare ball that doubles most prizes.</extracomment>
        <translation>boule joker</translation>
    </message>
    <message>
        <source>extra balls</source>
        <extracomment>The flute earned extra balls, three more balls the player drops with a button.</extracomment>
        <translation>boules bonus</translation>
    </message>
    <message>
        <source>won %1</source>
        <extracomment>%1 is the number of coins the flute won.</extracomment>
        <translation>gain %1</translation>
    </message>
    <message>
        <source>%1 (key: %2)</source>
        <extracomment>A button&apos;s tooltip: %1 is the button&apos;s name, %2 the key or keys that press it.</extracomment>
        <translation>%1 (touche&#x202f;: %2)</translation>
    </message>
    <message>
        <source>%1 hits pays</source>
        <extracomment>What a screen reader calls a prize panel, followed by the prize it shows; %1 is a number of hits, 2 or more: matches between the player&apos;s numbers and the balls that fell into one flute.</extracomment>
        <translation>%1 bons numéros paient</translation>
    </message>
    <message>
        <source>Game over, won %1, credit %2. %3.</source>
        <extracomment>Told to a screen reader after a game: %1 the coins it won, %2 the credit now, %3 each played flute&apos;s result.</extracomment>
        <translation>Partie terminée&#x202f;: gain %1, crédit %2. %3.</translation>
    </message>
    <message>
        <source>MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!</source>
        <extracomment>A spot is a number the player marks on the board.</extracomment>
        <translation>COCHEZ 3 À 10 NUMÉROS (Cliquez sur les boules numérotées)&#x202f;!!</translation>
    </message>
    <message>
        <source>You Are Trying To Bet  %1<byte value="xd"/>Coins...But You Only Have  %2<byte value="xd"/>Use COINS Button To Insert More Credit</source>
        <extracomment>%1 is the game&apos;s whole bet in coins, %2 the player&apos;s credit. COINS is the name of the table&apos;s coin button.</extracomment>
        <translation>Vous essayez de miser  %1<byte value="xd"/>pièces... mais vous n&apos;avez que  %2<byte value="xd"/>Utilisez le bouton PIÈCES pour ajouter du crédit</translation>
    </message>
    <message>
        <source>Sitting</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the sitting: the player&apos;s session at the table so far.</extracomment>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Last game</source>
        <extracomment>What a screen reader calls the strip&apos;s figures of the last game.</extracomment>
        <translation>Dernière partie</translation>
    </message>
</context>
</TS>
