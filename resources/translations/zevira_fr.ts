<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DistTable</name>
    <message>
        <source>P must be in [0, 1]</source>
        <translation>P doit être dans [0, 1]</translation>
    </message>
    <message>
        <source>No k: P(X ≤ k) &lt; 1 for every k</source>
        <translation>Aucun k : P(X ≤ k) &lt; 1 pour tout k</translation>
    </message>
    <message>
        <source> (not in the table)</source>
        <translation> (absent de la table)</translation>
    </message>
    <message>
        <source>These parameters lie where the table cannot be calculated to full precision</source>
        <translation>Pour ces paramètres, la table ne peut pas être calculée en pleine précision</translation>
    </message>
    <message>
        <source>No x: P(X ≤ x) &gt; 0 for every x</source>
        <translation>Aucun x : P(X ≤ x) &gt; 0 pour tout x</translation>
    </message>
    <message>
        <source>No x: P(X ≤ x) &lt; 1 for every x</source>
        <translation>Aucun x : P(X ≤ x) &lt; 1 pour tout x</translation>
    </message>
    <message>
        <source>This distribution spreads over more than 100,000 values, too many for a table. Please choose parameters that make it narrower.</source>
        <translation>Cette distribution s&apos;étend sur plus de 100 000 valeurs, trop pour une table. Choisissez des paramètres qui la rendent plus étroite.</translation>
    </message>
    <message>
        <source>%1 Table, %2</source>
        <translation>Table – %1, %2</translation>
    </message>
    <message>
        <source>%1 Quantile Table, %2</source>
        <translation>Table des quantiles – %1, %2</translation>
    </message>
    <message>
        <source>P is not a number</source>
        <translation>P n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>P: %1</source>
        <translation>P : %1</translation>
    </message>
</context>
<context>
    <name>PDFCommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>cannot open a window: no display (DISPLAY/WAYLAND_DISPLAY not set)</source>
        <translation>impossible d&apos;ouvrir une fenêtre : pas d&apos;affichage (DISPLAY/WAYLAND_DISPLAY non défini)</translation>
    </message>
    <message>
        <source>cannot open a window: the window system cannot be started</source>
        <translation>impossible d&apos;ouvrir une fenêtre : le système de fenêtres ne démarre pas</translation>
    </message>
    <message>
        <source>cannot open a window: the display %1 cannot be opened</source>
        <translation>impossible d&apos;ouvrir une fenêtre : l&apos;affichage %1 ne s&apos;ouvre pas</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>A desktop calculator for probability distributions: probabilities and bounds of continuous and discrete distributions, their graphs and tables, with lists of binomial coefficients and factorials.</source>
        <translation>Une calculatrice de lois de probabilité : probabilités et bornes de lois continues et discrètes, leurs graphiques et leurs tables, avec des listes de coefficients binomiaux et de factorielles.</translation>
    </message>
</context>
<context>
    <name>PDFCopy</name>
    <message>
        <source> for %1 = %2</source>
        <translation> pour %1 = %2</translation>
    </message>
</context>
<context>
    <name>PDFGraphModel</name>
    <message>
        <source>P(X &lt; %1 or X &gt; %2)</source>
        <translation>P(X &lt; %1 ou X &gt; %2)</translation>
    </message>
    <message>
        <source>P(X &lt; %1 or X %2 %3)</source>
        <translation>P(X &lt; %1 ou X %2 %3)</translation>
    </message>
    <message>
        <source>P(X %1 %2 or X &gt; %3)</source>
        <translation>P(X %1 %2 ou X &gt; %3)</translation>
    </message>
    <message>
        <source>P(X %1 %2 or X %3 %4)</source>
        <translation>P(X %1 %2 ou X %3 %4)</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>The distribution cannot be drawn for these values</source>
        <translation>La loi ne peut pas être tracée pour ces valeurs</translation>
    </message>
    <message>
        <source>Outcomes beyond 4E18 are too large to draw</source>
        <translation>Les valeurs au-delà de 4E18 sont trop grandes pour être tracées</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>Mean %1, variance %2, standard deviation %3</source>
        <translation>Espérance %1, variance %2, écart type %3</translation>
    </message>
</context>
<context>
    <name>PDFGraphPlan</name>
    <message>
        <source>all at the mean</source>
        <translation>tout à la moyenne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Cut at the top: the density grows without bound at %1</source>
        <translation>Coupée en haut : la densité croît sans limite en %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>PDFPrint</name>
    <message>
        <source>Probability: </source>
        <translation>Probabilité : </translation>
    </message>
    <message>
        <source>VKM Probability Distribution Function Analysis</source>
        <translation>VKM Analyse des lois de probabilité</translation>
    </message>
    <message>
        <source>Distribution Type: </source>
        <translation>Type de loi : </translation>
    </message>
    <message>
        <source>Range: </source>
        <translation>Intervalle : </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Values: exact</source>
        <translation>Valeurs : exactes</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>Mean: </source>
        <translation>Moyenne : </translation>
    </message>
    <message>
        <source>Variance: </source>
        <translation>Variance : </translation>
    </message>
    <message>
        <source>Standard Deviation: </source>
        <translation>Écart type : </translation>
    </message>
    <message>
        <source>Moments</source>
        <translation>Moments</translation>
    </message>
</context>
<context>
    <name>StatPrint</name>
    <message>
        <source>Report Status for </source>
        <translation>État du rapport pour </translation>
    </message>
    <message>
        <source>Page %1.</source>
        <translation>Page %1.</translation>
    </message>
    <message>
        <source>Printed by </source>
        <translation>Imprimé par </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Factorials</source>
        <translation>Factorielles</translation>
    </message>
</context>
<context>
    <name>TAboutBox2</name>
    <message>
        <source>Copyright © VKM Consultancy.
All rights reserved.</source>
        <translation>Copyright © VKM Consultancy.
Tous droits réservés.</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>Physical Memory Total: 	</source>
        <translation>Mémoire physique totale : 	</translation>
    </message>
    <message>
        <source>Physical Memory Free: 	</source>
        <translation>Mémoire physique libre : 	</translation>
    </message>
    <message>
        <source>Processor Type: 		</source>
        <translation>Processeur : 		</translation>
    </message>
    <message>
        <source>Windows Version: 		</source>
        <translation>Version de Windows : 	</translation>
    </message>
    <message>
        <source>System: 		</source>
        <translation>Système : 		</translation>
    </message>
    <message>
        <source>Registered Company: 	</source>
        <translation>Société enregistrée : 	</translation>
    </message>
    <message>
        <source>Registered Owner: 		</source>
        <translation>Propriétaire enregistré : 	</translation>
    </message>
    <message>
        <source>VKM About Box</source>
        <translation>À propos de VKM</translation>
    </message>
    <message>
        <source>An VKM Consultancy Production</source>
        <translation>Une production VKM Consultancy</translation>
    </message>
    <message>
        <source>EMail VKM</source>
        <translation>Écrire à VKM</translation>
    </message>
    <message>
        <source>VKM Web Site</source>
        <translation>Site VKM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default Mailer not found</source>
        <translation>Aucun logiciel de messagerie par défaut trouvé</translation>
    </message>
    <message>
        <source>Default Browser not found</source>
        <translation>Aucun navigateur par défaut trouvé</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Probabilities and bounds of continuous and discrete distributions, with tables of binomial coefficients and factorials.</source>
        <translation>Probabilités et bornes de lois continues et discrètes, avec des tables de coefficients binomiaux et de factorielles.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier d&apos;aide « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Le fichier d&apos;aide « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>it is damaged or not a help file.</source>
        <translation>il est endommagé ou n&apos;est pas un fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>The help catalogue &quot;%1&quot; cannot be created.</source>
        <translation>Le catalogue d&apos;aide « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The help catalogue &quot;%1&quot; cannot be opened: %2</source>
        <translation>Le catalogue d&apos;aide « %1 » ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>VKM VED Arorerud Help</source>
        <translation>Aide de VKM VED Arorerud (en anglais)</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>VKM VED Arorerud Help - %1</source>
        <translation>Aide de VKM VED Arorerud (en anglais) - %1</translation>
    </message>
    <message>
        <source>The help file has no topic for help context %1.</source>
        <translation>Le fichier d&apos;aide n&apos;a pas de rubrique pour le contexte d&apos;aide %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Answers, newest first</source>
        <translation>Réponses, la plus récente en premier</translation>
    </message>
    <message>
        <source>Put on &amp;Sheet</source>
        <translation>Sur la &amp;feuille</translation>
    </message>
    <message>
        <source>Put the question of the row back on the sheet (Enter)</source>
        <translation>Remettre la question de la ligne sur la feuille (Entrée)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected rows as text (Ctrl+C)</source>
        <translation>Copier les lignes choisies en texte (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Write every row into a CSV file</source>
        <translation>Écrire toutes les lignes dans un fichier CSV</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Empty the history</source>
        <translation>Vider l&apos;historique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>Clear the history? Every answer in it will be gone.</source>
        <translation>Vider l&apos;historique ? Toutes ses réponses seront perdues.</translation>
    </message>
</context>
<context>
    <name>THistoryModel</name>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Classic formulas</source>
        <translation>Formules classiques</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Valeurs exactes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Loi</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source> for %1 = %2</source>
        <translation> pour %1 = %2</translation>
    </message>
</context>
<context>
    <name>THistoryStore</name>
    <message>
        <source>its time cannot be read</source>
        <translation>son heure est illisible</translation>
    </message>
    <message>
        <source>it names the distribution &quot;%1&quot;, which this version of the program does not know</source>
        <translation>elle nomme la loi « %1 », que cette version du programme ne connaît pas</translation>
    </message>
    <message>
        <source>its mode cannot be read</source>
        <translation>son mode est illisible</translation>
    </message>
    <message>
        <source>its range cannot be read</source>
        <translation>son intervalle est illisible</translation>
    </message>
    <message>
        <source>its fixed end cannot be read</source>
        <translation>sa borne fixe est illisible</translation>
    </message>
    <message>
        <source>its parameter %1 cannot be read</source>
        <translation>son paramètre %1 est illisible</translation>
    </message>
    <message>
        <source>its bounds cannot be read</source>
        <translation>ses bornes sont illisibles</translation>
    </message>
    <message>
        <source>its answer cannot be read</source>
        <translation>sa réponse est illisible</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>it cannot be read at byte %1: %2</source>
        <translation>il est illisible à l&apos;octet %1 : %2</translation>
    </message>
    <message>
        <source>it is no history of this program</source>
        <translation>ce n&apos;est pas un historique de ce programme</translation>
    </message>
    <message>
        <source>its version cannot be read</source>
        <translation>sa version est illisible</translation>
    </message>
    <message>
        <source>its rows cannot be read</source>
        <translation>ses lignes sont illisibles</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>It is left as it is, and this run&apos;s answers are kept only until the program ends.</source>
        <translation>Il est laissé tel quel ; les réponses de cette session ne sont gardées que jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>a folder of that name is in its place</source>
        <translation>un dossier de ce nom occupe sa place</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: %2. </source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu : %2. </translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop grand</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the program. </source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente du programme. </translation>
    </message>
    <message>
        <source>The history file %1 was damaged (%2). It was kept as %3, and a new history begins.</source>
        <translation>Le fichier d&apos;historique %1 était endommagé (%2). Il a été conservé sous le nom %3, et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged (%2) and could not be renamed: %3. </source>
        <translation>Le fichier d&apos;historique %1 était endommagé (%2) et n&apos;a pas pu être renommé : %3. </translation>
    </message>
    <message>
        <source>The history could not be saved in %1: %2. This run&apos;s answers stay in the History window, and each new answer tries again.</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré dans %1 : %2. Les réponses de cette session restent dans la fenêtre « Historique », et chaque nouvelle réponse réessaie.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>TPDFGraphForm</name>
    <message>
        <source>Distribution Graph</source>
        <translation>Graphique de la loi</translation>
    </message>
    <message>
        <source>The graph can be saved as a PNG picture, an SVG drawing or a PDF document: please end the file name in .png, .svg or .pdf.</source>
        <translation>Le graphique peut être enregistré en image PNG, en dessin SVG ou en document PDF : terminez le nom du fichier par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1: %2</source>
        <translation>Le graphique n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Graph of the distribution</source>
        <translation>Graphique de la loi</translation>
    </message>
    <message>
        <source>C&amp;umulative</source>
        <translation>C&amp;umulée</translation>
    </message>
    <message>
        <source>Show the distribution function P(X ≤ x) instead of the density or the probabilities (Ctrl+U)</source>
        <translation>Afficher la fonction de répartition P(X ≤ x) au lieu de la densité ou des probabilités (Ctrl+U)</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Cumulée</translation>
    </message>
</context>
<context>
    <name>TPDFMainForm</name>
    <message>
        <source>e&amp;Xit   (Alt-F4)</source>
        <translation>&amp;Quitter   (Alt-F4)</translation>
    </message>
    <message>
        <source>Exit (Alt-F4)</source>
        <translation>Quitter (Alt-F4)</translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>Copier la &amp;réponse</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Calculate Answer</source>
        <translation>&amp;Calculer la réponse</translation>
    </message>
    <message>
        <source>&amp;Exact Values</source>
        <translation>Valeurs &amp;exactes</translation>
    </message>
    <message>
        <source>Show &amp;Graph</source>
        <translation>Afficher le &amp;graphique</translation>
    </message>
    <message>
        <source>Show Graph (Ctrl+G)</source>
        <translation>Afficher le graphique (Ctrl+G)</translation>
    </message>
    <message>
        <source>&amp;Binomial Coefficients</source>
        <translation>Coefficients &amp;binomiaux</translation>
    </message>
    <message>
        <source>&amp;Factorials</source>
        <translation>&amp;Factorielles</translation>
    </message>
    <message>
        <source>&amp;Distribution Table</source>
        <translation>Table de la &amp;loi</translation>
    </message>
    <message>
        <source>P&amp;rint Answer</source>
        <translation>&amp;Imprimer la réponse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;1- Enhanced Defaults</source>
        <translation>&amp;1- Valeurs par défaut enrichies</translation>
    </message>
    <message>
        <source>Use Enhanced Defaults</source>
        <translation>Utiliser les valeurs par défaut enrichies</translation>
    </message>
    <message>
        <source>&amp;2- Conservative Defaults</source>
        <translation>&amp;2- Valeurs par défaut sobres</translation>
    </message>
    <message>
        <source>Use Conservative Defaults</source>
        <translation>Utiliser les valeurs par défaut sobres</translation>
    </message>
    <message>
        <source>&amp;View License Agreement</source>
        <translation>Afficher le contrat de &amp;licence</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Didacticiel</translation>
    </message>
    <message>
        <source>&amp;View Readme File</source>
        <translation>Afficher le fichier Lise&amp;zmoi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Context Help (F1)</source>
        <translation>Aide contextuelle (F1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Calc&amp;ul</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listes</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>ZEVIRA Menu Bar</source>
        <translation>Barre de menus ZEVIRA</translation>
    </message>
    <message>
        <source>VKM PDF Toolbar</source>
        <translation>Barre d&apos;outils VKM</translation>
    </message>
    <message>
        <source>README File</source>
        <translation>Fichier Lisezmoi</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Set Preferences to Enhanced Defaults?</source>
        <translation>Remettre les préférences aux valeurs par défaut enrichies ?</translation>
    </message>
    <message>
        <source>Set Preferences to Conservative Defaults?</source>
        <translation>Remettre les préférences aux valeurs par défaut sobres ?</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
</context>
<context>
    <name>TPDFSheet</name>
    <message>
        <source>P(X = A)</source>
        <translation>P(X = A)</translation>
    </message>
    <message>
        <source>P(X &lt; A)</source>
        <translation>P(X &lt; A)</translation>
    </message>
    <message>
        <source>P(X ^L A)</source>
        <translation>P(X ^L A)</translation>
    </message>
    <message>
        <source>P(X &gt; A)</source>
        <translation>P(X &gt; A)</translation>
    </message>
    <message>
        <source>P(X ^G A)</source>
        <translation>P(X ^G A)</translation>
    </message>
    <message>
        <source>P(A &lt; X &lt; B)</source>
        <translation>P(A &lt; X &lt; B)</translation>
    </message>
    <message>
        <source>P(A &lt; X ^L B)</source>
        <translation>P(A &lt; X ^L B)</translation>
    </message>
    <message>
        <source>P(A ^L X &lt; B)</source>
        <translation>P(A ^L X &lt; B)</translation>
    </message>
    <message>
        <source>P(A ^L X ^L B)</source>
        <translation>P(A ^L X ^L B)</translation>
    </message>
    <message>
        <source>P(X &lt; A or X &gt; B)</source>
        <translation>P(X &lt; A ou X &gt; B)</translation>
    </message>
    <message>
        <source>P(X &lt; A or X ^G B)</source>
        <translation>P(X &lt; A ou X ^G B)</translation>
    </message>
    <message>
        <source>P(X ^L A or X &gt; B)</source>
        <translation>P(X ^L A ou X &gt; B)</translation>
    </message>
    <message>
        <source>P(X ^L A or X ^G B)</source>
        <translation>P(X ^L A ou X ^G B)</translation>
    </message>
    <message>
        <source>Fix A</source>
        <translation>A fixe</translation>
    </message>
    <message>
        <source>Fix B</source>
        <translation>B fixe</translation>
    </message>
    <message>
        <source>Available Distributions</source>
        <translation>Lois disponibles</translation>
    </message>
    <message>
        <source>Choose Range Type for Probability Calculation.</source>
        <translation>Choisissez l&apos;intervalle de la probabilité.</translation>
    </message>
    <message>
        <source>Remember that for continuous distributions like</source>
        <translation>Pour les lois continues comme</translation>
    </message>
    <message>
        <source>Normal Distribution that P (X = A) is always 0,</source>
        <translation>la loi normale, P (X = A) vaut toujours 0,</translation>
    </message>
    <message>
        <source>and that &lt; is the same as &lt;= and &gt; the same as &gt;=.</source>
        <translation>et &lt; équivaut à &lt;= et &gt; à &gt;=.</translation>
    </message>
    <message>
        <source>When doing an Inverse Normal with A and B,</source>
        <translation>Pour une loi normale inverse avec A et B,</translation>
    </message>
    <message>
        <source>one of these must be fixed as</source>
        <translation>l&apos;une des deux doit être fixée, car</translation>
    </message>
    <message>
        <source>we can only solve for one unknown.</source>
        <translation>on ne peut résoudre qu&apos;une inconnue.</translation>
    </message>
    <message>
        <source>The value of A</source>
        <translation>La valeur de A</translation>
    </message>
    <message>
        <source>The value of B</source>
        <translation>La valeur de B</translation>
    </message>
    <message>
        <source>The Probability which for</source>
        <translation>La probabilité, qui pour</translation>
    </message>
    <message>
        <source>Normal Distributions is the</source>
        <translation>les lois normales est l&apos;aire</translation>
    </message>
    <message>
        <source>area under the curve</source>
        <translation>sous la courbe</translation>
    </message>
    <message>
        <source>Calculate the Answer</source>
        <translation>Calculer la réponse</translation>
    </message>
    <message>
        <source>Number of Decimal Places displayed</source>
        <translation>Nombre de décimales affichées</translation>
    </message>
    <message>
        <source>Picture of the current PDF and area being calculated. This is not to scale.</source>
        <translation>Image de la loi actuelle et de l&apos;aire calculée. Pas à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Choose Distribution</source>
        <translation>Choix de la loi</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>&amp;Calculate!</source>
        <translation>&amp;Calculer !</translation>
    </message>
    <message>
        <source> Fix End </source>
        <translation> Borne fixe </translation>
    </message>
    <message>
        <source>A :</source>
        <translation>A :</translation>
    </message>
    <message>
        <source>B :</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>Probability :</source>
        <translation>Probabilité :</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continues</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Discrètes</translation>
    </message>
    <message>
        <source>Bound for a probability</source>
        <translation>Borne d&apos;une probabilité</translation>
    </message>
    <message>
        <source>Probability of a range</source>
        <translation>Probabilité d&apos;un intervalle</translation>
    </message>
    <message>
        <source>Calculate the probability of the range for A and B,</source>
        <translation>Calcule la probabilité de l&apos;intervalle pour A et B,</translation>
    </message>
    <message>
        <source>or the bound that gives the range the probability in A.</source>
        <translation>ou la borne qui donne à l&apos;intervalle la probabilité en A.</translation>
    </message>
    <message>
        <source> Find </source>
        <translation> Chercher </translation>
    </message>
</context>
<context>
    <name>TPDFSheetView</name>
    <message>
        <source>An VKM Consultancy Production</source>
        <translation>Une production VKM Consultancy</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Paramètre %1</translation>
    </message>
</context>
<context>
    <name>TPDFStatusBar</name>
    <message>
        <source>Caps:</source>
        <translation>Maj :</translation>
    </message>
    <message>
        <source>Scroll:</source>
        <translation>Défil :</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>Num :</translation>
    </message>
    <message>
        <source>Classic formulas or exact values: click to switch</source>
        <translation>Formules classiques ou valeurs exactes : cliquer pour basculer</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Always exact</source>
        <translation>Toujours exact</translation>
    </message>
    <message>
        <source>This question has no classic formulas: it is always answered in exact values.
The switch (click) concerns the distributions that have them.</source>
        <translation>Cette question n&apos;a pas de formules classiques : elle reçoit toujours une réponse en valeurs exactes.
Le commutateur (clic) concerne les lois qui en ont.</translation>
    </message>
</context>
<context>
    <name>TPrinterDevice</name>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: choose another.</source>
        <translation>L&apos;imprimante %1 n&apos;est plus installée : choisissez-en une autre.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2. Choose another.</source>
        <translation>L&apos;imprimante %1 est injoignable : %2. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêtée : %1</translation>
    </message>
    <message>
        <source>The print service is not running or cannot be reached: start it and try again.</source>
        <translation>Le service d&apos;impression ne fonctionne pas ou est injoignable : démarrez-le et réessayez.</translation>
    </message>
    <message>
        <source>No printers installed!</source>
        <translation>Aucune imprimante installée !</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>No printer is chosen: choose one with Setup.</source>
        <translation>Aucune imprimante choisie : choisissez-en une avec Configurer.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs: %2.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux : %2.</translation>
    </message>
    <message>
        <source>The report for %1 cannot be prepared: %2.</source>
        <translation>Le rapport pour %1 ne peut pas être préparé : %2.</translation>
    </message>
    <message>
        <source>The report cannot be written to %1.</source>
        <translation>Le rapport ne peut pas être écrit dans %1.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris le rapport.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report: %2.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris le rapport : %2.</translation>
    </message>
    <message>
        <source>the printer has the report already</source>
        <translation>l&apos;imprimante a déjà le rapport</translation>
    </message>
    <message>
        <source>The report cannot be written to %1: %2.</source>
        <translation>Le rapport ne peut pas être écrit dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>TReportSystem</name>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>job %1, %2</source>
        <translation>travail %1, %2</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 exemplaires</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the report.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté le rapport.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>Sent to %1 (%2)</source>
        <translation>Envoyé à %1 (%2)</translation>
    </message>
    <message>
        <source>The printer %1 gave up the report: %2.</source>
        <translation>L&apos;imprimante %1 a abandonné le rapport : %2.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the report: %2.</source>
        <translation>L&apos;imprimante %1 a arrêté le rapport : %2.</translation>
    </message>
    <message>
        <source>The report (job %1) waits in the queue of %2: it is held (%3). Release it there to have it printed.</source>
        <translation>Le rapport (travail %1) attend dans la file de %2 : il est retenu (%3). Libérez-le là-bas pour qu&apos;il soit imprimé.</translation>
    </message>
    <message>
        <source>The printer %1 took the report (job %2), but what became of it is not known: %3</source>
        <translation>L&apos;imprimante %1 a pris le rapport (travail %2), mais on ne sait pas ce qu&apos;il est devenu : %3</translation>
    </message>
    <message>
        <source>The report waits on the printer %1, which has stopped: %2.</source>
        <translation>Le rapport attend sur l&apos;imprimante %1, qui s&apos;est arrêtée : %2.</translation>
    </message>
    <message>
        <source>The report for %1 (job %2) is still waiting: the printer may not exist or is unavailable.</source>
        <translation>Le rapport pour %1 (travail %2) attend encore : l&apos;imprimante n&apos;existe peut-être pas ou n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source> The print service says: %1.</source>
        <translation> Le service d&apos;impression indique : %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source> (copy %1 of %2)</source>
        <translation> (exemplaire %1 sur %2)</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>Sent to %1 (%2): waiting for the printer</source>
        <translation>Envoyé à %1 (%2) : en attente de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>En attente de l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Printing cancelled, but %1 had already printed the report (%2).</source>
        <translation>Impression annulée, mais %1 avait déjà imprimé le rapport (%2).</translation>
    </message>
    <message>
        <source>Printing cancelled, but %1 had already printed %2 of the report (job %3).</source>
        <translation>Impression annulée, mais %1 avait déjà imprimé %2 du rapport (travail %3).</translation>
    </message>
    <message>
        <source>Printing cancelled, but the print service could not cancel job %1 on %2: %3.</source>
        <translation>Impression annulée, mais le service d&apos;impression n&apos;a pas pu annuler le travail %1 sur %2 : %3.</translation>
    </message>
    <message>
        <source>No file name was given for the report.</source>
        <translation>Aucun nom de fichier n&apos;a été donné pour le rapport.</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Création de la page %p</translation>
    </message>
    <message>
        <source>Report Setup</source>
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>État du rapport</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Saved as %1 (%2)</source>
        <translation>Enregistré sous %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TStatListForm</name>
    <message>
        <source>Binomial Coefficients</source>
        <translation>Coefficients binomiaux</translation>
    </message>
    <message>
        <source>Factorials</source>
        <translation>Factorielles</translation>
    </message>
    <message>
        <source>Distribution Table</source>
        <translation>Table de la loi</translation>
    </message>
    <message>
        <source>Quantile Table</source>
        <translation>Table des quantiles</translation>
    </message>
    <message>
        <source>Binomial Coefficients for N = </source>
        <translation>Coefficients binomiaux pour N = </translation>
    </message>
    <message>
        <source>Factorials up to N = </source>
        <translation>Factorielles jusqu&apos;à N = </translation>
    </message>
    <message>
        <source>Up to N = </source>
        <translation>Jusqu&apos;à N = </translation>
    </message>
    <message>
        <source>ZEVIRA can only handles values between 0 and 1547</source>
        <translation>ZEVIRA ne traite que les valeurs entre 0 et 1547</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Find k for P:</source>
        <translation>Trouver k pour P :</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Find x for P:</source>
        <translation>Trouver x pour P :</translation>
    </message>
</context>
<context>
    <name>TTFViewForm</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file.</source>
        <translation>c&apos;est un tube (FIFO), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>c&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>c&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>it is too large to show (%1; the viewer shows files of up to %2).</source>
        <translation>il est trop grand pour être affiché (%1 ; la visionneuse affiche les fichiers jusqu&apos;à %2).</translation>
    </message>
    <message>
        <source>it is too large to show (the viewer shows files of up to %1).</source>
        <translation>il est trop grand pour être affiché (la visionneuse affiche les fichiers jusqu&apos;à %1).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
</context>
<context>
    <name>TVKMColourBox</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titre actif</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titre inactif</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte de titre</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte de titre inactif</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Reflet de bouton</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fond d&apos;info-bulle</translation>
    </message>
</context>
<context>
    <name>TVKMEdit</name>
    <message>
        <source>%1 is empty: type a number</source>
        <translation>%1 est vide : tapez un nombre</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number within the program&apos;s range</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre dans la plage du programme</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2 in &quot;%3&quot;</source>
        <translation>%1 : %2 dans « %3 »</translation>
    </message>
</context>
<context>
    <name>TVKMEdit2</name>
    <message>
        <source>Not a value this field can read</source>
        <translation>Pas une valeur que ce champ peut lire</translation>
    </message>
    <message>
        <source>Expression: %1</source>
        <translation>Expression : %1</translation>
    </message>
</context>
<context>
    <name>TVKMPrinterSetupForm</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printer state</source>
        <translation>État de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
</context>
<context>
    <name>TVKMRPPreviewForm</name>
    <message>
        <source>Zoom must be between %1 and %2</source>
        <translation>Le zoom doit être entre %1 et %2</translation>
    </message>
    <message>
        <source>Page must be between 1 and %1</source>
        <translation>La page doit être entre 1 et %1</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message>
        <source>W&amp;hole Page</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>&amp;Prev Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print &amp;Setup</source>
        <translation>&amp;Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom Page Width</source>
        <translation>Zoom sur la largeur de page</translation>
    </message>
    <message>
        <source>Zoom Whole Page</source>
        <translation>Afficher la page entière</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Print Now!</source>
        <translation>Imprimer maintenant !</translation>
    </message>
    <message>
        <source>Printer Options
then Print</source>
        <translation>Options d&apos;impression
puis imprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Page and Zoom</source>
        <translation>Page et zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom %</source>
        <translation>&amp;Zoom %</translation>
    </message>
    <message>
        <source>Enter Zoom Percentage</source>
        <translation>Saisir le pourcentage de zoom</translation>
    </message>
    <message>
        <source>P&amp;age #</source>
        <translation>P&amp;age n°</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Saisir le numéro de page</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>The copies that Print Now! makes</source>
        <translation>Les exemplaires que fait Imprimer maintenant !</translation>
    </message>
    <message>
        <source>Prints 1 copy</source>
        <translation>Imprime 1 exemplaire</translation>
    </message>
    <message>
        <source>Prints %1 copies</source>
        <translation>Imprime %1 exemplaires</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
</context>
<context>
    <name>TVKMRPSetupForm</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>%1 selects no page: the report has %2.</source>
        <translation>%1 ne sélectionne aucune page : le rapport a %2.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid page selection</source>
        <translation>« %1 » n&apos;est pas une sélection de pages valide</translation>
    </message>
    <message>
        <source>From %1 is after To %2</source>
        <translation>De %1 est après À %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>Copies must be a whole number between 1 and %1</source>
        <translation>Le nombre d&apos;exemplaires doit être un entier entre 1 et %1</translation>
    </message>
    <message>
        <source>Choose the file the report is saved in.</source>
        <translation>Choisissez le fichier où le rapport est enregistré.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path: give the whole path of the file, or choose it with the button beside the name.</source>
        <translation>« %1 » n&apos;est pas un chemin complet : donnez le chemin entier du fichier, ou choisissez-le avec le bouton à côté du nom.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: %2.</source>
        <translation>Le rapport ne peut pas être enregistré sous %1 : %2.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>Report Setup</source>
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Selected Printer</source>
        <translation>Imprimante choisie</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Report Destination</source>
        <translation>Destination du rapport</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Pages à imprimer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Copies</source>
        <translation>&amp;Copies</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Con&amp;figurer</translation>
    </message>
    <message>
        <source>No printers installed!</source>
        <translation>Aucune imprimante installée !</translation>
    </message>
    <message>
        <source>No print service</source>
        <translation>Pas de service d&apos;impression</translation>
    </message>
    <message>
        <source>%1 cannot be reached</source>
        <translation>%1 est injoignable</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 n&apos;est pas installée</translation>
    </message>
    <message>
        <source>Invalid Printer - %1 on %2 (%3)</source>
        <translation>Imprimante non valide - %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nom du fichier de sortie</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TVKMRPStatusForm</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TVKMStatOptionsForm</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Tool Tips </source>
        <translation>Info-bulles </translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Ne pas afficher</translation>
    </message>
    <message>
        <source>Use Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Use Balloons</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Flat Toolbat Buttons?</source>
        <translation>Boutons d&apos;outils plats ?</translation>
    </message>
    <message>
        <source>Read Only Colour:</source>
        <translation>Lecture seule :</translation>
    </message>
    <message>
        <source>Heading Colour:</source>
        <translation>Couleur des titres :</translation>
    </message>
    <message>
        <source>PDF List Colour:</source>
        <translation>Couleur des listes :</translation>
    </message>
    <message>
        <source>PDF List Selected Colour:</source>
        <translation>Couleur de sélection :</translation>
    </message>
    <message>
        <source>PDF List Selected BG Colour:</source>
        <translation>Fond de sélection :</translation>
    </message>
    <message>
        <source>Test Here =&gt;</source>
        <translation>Tester ici =&gt;</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Combo Boxes will show Standard and System Colours.
Right Click to get Advanced Colour Selecting Options</source>
        <translation>Les listes montrent les couleurs standard et système.
Clic droit pour le choix avancé des couleurs</translation>
    </message>
    <message>
        <source>Default &amp;1</source>
        <translation>Défaut &amp;1</translation>
    </message>
    <message>
        <source>Use the Enhanced Defaults.
May not appear good on some Monitors.</source>
        <translation>Utiliser les valeurs par défaut enrichies.
Peut mal s&apos;afficher sur certains écrans.</translation>
    </message>
    <message>
        <source>Default &amp;2</source>
        <translation>Défaut &amp;2</translation>
    </message>
    <message>
        <source>Use Conservative defaults.</source>
        <translation>Utiliser les valeurs par défaut sobres.</translation>
    </message>
    <message>
        <source>Context Help (F1)</source>
        <translation>Aide contextuelle (F1)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Heading Colour</source>
        <translation>Couleur des titres</translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation>Couleur lecture seule</translation>
    </message>
    <message>
        <source>PDF List Colour</source>
        <translation>Couleur des listes</translation>
    </message>
    <message>
        <source>PDF List Selected Colours</source>
        <translation>Couleurs de sélection des listes</translation>
    </message>
    <message>
        <source>%1 %2:1</source>
        <translation>%1 %2:1</translation>
    </message>
    <message>
        <source>Hard to read, contrast under %1:1: %2</source>
        <translation>Peu lisible, contraste inférieur à %1:1 : %2</translation>
    </message>
    <message>
        <source>Read-only colour</source>
        <translation>Couleur des champs en lecture seule</translation>
    </message>
    <message>
        <source>Heading colour</source>
        <translation>Couleur des titres</translation>
    </message>
    <message>
        <source>Distribution list colour</source>
        <translation>Couleur de la liste des lois</translation>
    </message>
    <message>
        <source>Distribution list selected text colour</source>
        <translation>Couleur du texte sélectionné dans la liste des lois</translation>
    </message>
    <message>
        <source>Distribution list selected background colour</source>
        <translation>Couleur de fond de la sélection dans la liste des lois</translation>
    </message>
    <message>
        <source>Test of the distribution list colours</source>
        <translation>Essai des couleurs de la liste des lois</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Aide contextuelle</translation>
    </message>
</context>
<context>
    <name>TVKMWaitForm</name>
    <message>
        <source>Working....</source>
        <translation>Travail en cours....</translation>
    </message>
    <message>
        <source> Please Wait! </source>
        <translation> Veuillez patienter ! </translation>
    </message>
</context>
<context>
    <name>VKMCalcCommand</name>
    <message>
        <source>Answers a question about a probability distribution, exactly (to 1e-15 relative),
as the sheet of VKM VED Arorerud shows it.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  zevira-calc [--classic] [--decimals N] DISTRIBUTION NAME=VALUE... QUESTION
  zevira-calc DISTRIBUTION NAME=VALUE... --moments
  zevira-calc DISTRIBUTION NAME=VALUE... --table [--csv]

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distributions and their parameters, NAME=default (a parameter left out takes
its default):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
QUESTION, in the sheet&apos;s notation with numbers for A and B (&lt;= &gt;= or ≤ ≥, | for or):
  a probability  &apos;P(X&lt;=5)&apos;  &apos;P(2&lt;X&lt;=8)&apos;  &apos;P(X&lt;1|X&gt;=3)&apos;  &apos;P(X=4)&apos;
  a bound        &apos;P(X&lt;=x)=0.975&apos;  &apos;P(X&gt;x)=0.05&apos;  &apos;P(100&lt;=X&lt;=x)=0.4&apos;  &apos;P(X&lt;=x|X&gt;=2)=0.1&apos;
                 the letter is the end solved for; with two bounds the number is
                 the fixed end. A discrete bound is the smallest whole number that
                 reaches the probability where it bounds X from above, the largest
                 where it bounds X from below.
  -              read the questions from standard input, one a line; each answer on
                 its own line, an error as &quot;error: ...&quot; and the run goes on.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every VALUE and every number of a QUESTION may be arithmetic: + - * / ^, ( ),
30% for 0.3, pi, e, sqrt() exp() ln() log10() abs(), and on standard input ans
for the answer of the line before: p=1/6, sd=sqrt(12), &apos;P(X&lt;=(1+2)/3)&apos;.
A bound that is one letter alone is the end solved for: write e as (e).

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:
  --classic      the classic formulas (%1 only)
  --decimals N   decimals of the answer, 0 to 17 (default 7); a tiny value is
                 shown in scientific form so that its digits show
  --moments      print mean=... variance=... sd=... (&quot;undefined&quot; where none)
  --table        print the distribution table; --csv: comma-separated
  --help, --version

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 answered, 1 the question or a parameter is an error (the message
on standard error), 2 the command is malformed (a usage line).

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decimals takes a whole number from 0 to 17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no distribution given; one of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown distribution; one of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing may follow the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a parameter (%2) nor a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in &quot;%3&quot;</source>
        <translation>%1 : %2 dans « %3 »</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of a QUESTION, --moments and --table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv goes with --table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VKMCalculate</name>
    <message>
        <source>These parameters lie where the probability cannot be calculated to full precision</source>
        <translation>Ces paramètres se trouvent là où la probabilité ne peut être calculée en pleine précision</translation>
    </message>
    <message>
        <source>The %1 has no classic form</source>
        <translation>La %1 n&apos;a pas de forme classique</translation>
    </message>
    <message>
        <source>The classic formulas take bounds from -2147483648 to 2147483647</source>
        <translation>Les formules classiques acceptent des bornes de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>The bounds of the %1 are whole numbers from -2^62 to 2^62</source>
        <translation>Les bornes de la %1 sont des entiers de -2^62 à 2^62</translation>
    </message>
    <message>
        <source>P(X = A) gives no bound to solve for: ask for a range</source>
        <translation>P(X = A) ne donne aucune borne à résoudre : demandez un intervalle</translation>
    </message>
    <message>
        <source>The classic formulas of the %1 give no bound</source>
        <translation>Les formules classiques de la %1 ne donnent aucune borne</translation>
    </message>
    <message>
        <source>The range stays below a probability of 1 however large the bound: no bound reaches it</source>
        <translation>La plage reste sous une probabilité de 1, quelle que soit la borne : aucune borne ne l’atteint</translation>
    </message>
    <message>
        <source>The range keeps this probability however large the bound: there is no largest one</source>
        <translation>L&apos;intervalle garde cette probabilité quelle que soit la taille de la borne : il n&apos;y en a pas de plus grande</translation>
    </message>
    <message>
        <source>The bound lies beyond 2^62, farther than the search for it goes</source>
        <translation>La borne se trouve au-delà de 2^62, plus loin que ne va sa recherche</translation>
    </message>
    <message>
        <source>These parameters lie where the table cannot be calculated to full precision</source>
        <translation>Pour ces paramètres, la table ne peut pas être calculée en pleine précision</translation>
    </message>
    <message>
        <source>This distribution spreads over more than 100,000 values, too many for a table</source>
        <translation>Cette loi s&apos;étend sur plus de 100 000 valeurs, trop pour un tableau</translation>
    </message>
</context>
<context>
    <name>VKMDistributions</name>
    <message>
        <source>Mean (%1): </source>
        <translation>Moyenne (%1) : </translation>
    </message>
    <message>
        <source>Standard Deviation (%1): </source>
        <translation>Écart type (%1) : </translation>
    </message>
    <message>
        <source>Probability of Success (p):</source>
        <translation>Probabilité de succès (p) :</translation>
    </message>
    <message>
        <source>Number of Tests (n):</source>
        <translation>Nombre d&apos;essais (n) :</translation>
    </message>
    <message>
        <source>Average Number of Successes in a given period (%1): </source>
        <translation>Nombre moyen de succès sur une période donnée (%1) : </translation>
    </message>
    <message>
        <source>The lower end a (lower) must be below the upper end b (upper)</source>
        <translation>La borne inférieure a (lower) doit être sous la borne supérieure b (upper)</translation>
    </message>
    <message>
        <source>Student t Distribution</source>
        <translation>Loi de Student</translation>
    </message>
    <message>
        <source>The degrees of freedom ν (df) must be above 0</source>
        <translation>Les degrés de liberté ν (df) doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Degrees of freedom (ν):</source>
        <translation>Degrés de liberté ν :</translation>
    </message>
    <message>
        <source>The Degrees of Freedom ν. Must be above 0</source>
        <translation>Les degrés de liberté ν. Doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Chi-Square Distribution</source>
        <translation>Loi du khi carré</translation>
    </message>
    <message>
        <source>The degrees of freedom k (df) must be above 0</source>
        <translation>Les degrés de liberté k (df) doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Degrees of freedom (k):</source>
        <translation>Degrés de liberté k :</translation>
    </message>
    <message>
        <source>The Degrees of Freedom k. Must be above 0</source>
        <translation>Les degrés de liberté k. Doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>F Distribution</source>
        <translation>Loi de Fisher</translation>
    </message>
    <message>
        <source>The degrees of freedom d1 (df1) must be above 0</source>
        <translation>Les degrés de liberté d1 (df1) doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Numerator df (d1):</source>
        <translation>ddl num. (d1) :</translation>
    </message>
    <message>
        <source>The Degrees of Freedom d1 of the Numerator. Must be above 0</source>
        <translation>Les degrés de liberté d1 du numérateur. Doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>The degrees of freedom d2 (df2) must be above 0</source>
        <translation>Les degrés de liberté d2 (df2) doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Denominator df (d2):</source>
        <translation>ddl dén. (d2) :</translation>
    </message>
    <message>
        <source>The Degrees of Freedom d2 of the Denominator. Must be above 0</source>
        <translation>Les degrés de liberté d2 du dénominateur. Doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>Exponential Distribution</source>
        <translation>Loi exponentielle</translation>
    </message>
    <message>
        <source>The rate λ (rate) must be above 0</source>
        <translation>Le taux λ (rate) doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Rate (λ):</source>
        <translation>Taux (λ) :</translation>
    </message>
    <message>
        <source>The Rate λ: Events per Unit of Time. Must be above 0</source>
        <translation>Le taux λ : événements par unité de temps. Doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Uniform Distribution</source>
        <translation>Loi uniforme</translation>
    </message>
    <message>
        <source>Lower end (a):</source>
        <translation>Borne inf. (a) :</translation>
    </message>
    <message>
        <source>The Lower End a of the Interval</source>
        <translation>La borne inférieure a de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Upper end (b):</source>
        <translation>Borne sup. (b) :</translation>
    </message>
    <message>
        <source>The Upper End b of the Interval. Must be above a</source>
        <translation>La borne supérieure b de l&apos;intervalle. Doit être supérieure à a</translation>
    </message>
    <message>
        <source>Gamma Distribution</source>
        <translation>Loi gamma</translation>
    </message>
    <message>
        <source>The shape k (shape) must be above 0</source>
        <translation>La forme k (shape) doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Shape (k):</source>
        <translation>Forme (k) :</translation>
    </message>
    <message>
        <source>The Shape k. Must be above 0</source>
        <translation>La forme k. Doit être supérieure à 0</translation>
    </message>
    <message>
        <source>The scale θ (scale) must be above 0</source>
        <translation>L&apos;échelle θ (scale) doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Scale (θ):</source>
        <translation>Échelle (θ) :</translation>
    </message>
    <message>
        <source>The Scale θ. Must be above 0</source>
        <translation>L&apos;échelle θ. Doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Beta Distribution</source>
        <translation>Loi bêta</translation>
    </message>
    <message>
        <source>The shape α (alpha) must be above 0</source>
        <translation>La forme α (alpha) doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Shape (α):</source>
        <translation>Forme (α) :</translation>
    </message>
    <message>
        <source>The First Shape α. Must be above 0</source>
        <translation>La première forme α. Doit être supérieure à 0</translation>
    </message>
    <message>
        <source>The shape β (beta) must be above 0</source>
        <translation>La forme β (beta) doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Shape (β):</source>
        <translation>Forme (β) :</translation>
    </message>
    <message>
        <source>The Second Shape β. Must be above 0</source>
        <translation>La seconde forme β. Doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Lognormal Distribution</source>
        <translation>Loi log-normale</translation>
    </message>
    <message>
        <source>Log mean (^m):</source>
        <translation>Moyenne log (^m) :</translation>
    </message>
    <message>
        <source>The Mean μ of the Logarithm of X</source>
        <translation>La moyenne μ du logarithme de X</translation>
    </message>
    <message>
        <source>The standard deviation σ of the logarithm (sdlog) must be above 0</source>
        <translation>L&apos;écart type σ du logarithme (sdlog) doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Log std dev (^s):</source>
        <translation>Écart type log (^s) :</translation>
    </message>
    <message>
        <source>The Standard Deviation σ of the Logarithm of X. Must be above 0</source>
        <translation>L&apos;écart type σ du logarithme de X. Doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Geometric Distribution</source>
        <translation>Loi géométrique</translation>
    </message>
    <message>
        <source>p must be in (0, 1]</source>
        <translation>p doit être dans (0, 1]</translation>
    </message>
    <message>
        <source>p :</source>
        <translation>p :</translation>
    </message>
    <message>
        <source>The Probability of Success. Must be in (0, 1]</source>
        <translation>La probabilité de succès. Doit être dans (0, 1]</translation>
    </message>
    <message>
        <source>Negative Binomial Distribution</source>
        <translation>Loi binomiale négative</translation>
    </message>
    <message>
        <source>The number of successes r must be above 0</source>
        <translation>Le nombre de succès r doit être supérieur à 0</translation>
    </message>
    <message>
        <source>r :</source>
        <translation>r :</translation>
    </message>
    <message>
        <source>The Number of Successes r. Must be above 0</source>
        <translation>Le nombre de succès r. Doit être supérieur à 0</translation>
    </message>
    <message>
        <source>The successes K must be from 0 to the population N</source>
        <translation>Les succès K doivent aller de 0 à la population N</translation>
    </message>
    <message>
        <source>The draws n must be from 0 to the population N</source>
        <translation>Les tirages n doivent aller de 0 à la population N</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution</source>
        <translation>Loi hypergéométrique</translation>
    </message>
    <message>
        <source>The population N must be from 0 to 2147483647</source>
        <translation>La population N doit aller de 0 à 2147483647</translation>
    </message>
    <message>
        <source>N :</source>
        <translation>N :</translation>
    </message>
    <message>
        <source>The Size N of the Population. Must be a Positive Integer</source>
        <translation>La taille N de la population. Doit être un entier positif</translation>
    </message>
    <message>
        <source>K :</source>
        <translation>K :</translation>
    </message>
    <message>
        <source>The Number K of Successes in the Population. Must be from 0 to N</source>
        <translation>Le nombre K de succès dans la population. Doit aller de 0 à N</translation>
    </message>
    <message>
        <source>n :</source>
        <translation>n :</translation>
    </message>
    <message>
        <source>The Number n of Draws. Must be from 0 to N</source>
        <translation>Le nombre n de tirages. Doit aller de 0 à N</translation>
    </message>
    <message>
        <source>Normal Distribution</source>
        <translation>Loi normale</translation>
    </message>
    <message>
        <source>Mean (^m):</source>
        <translation>Moyenne (^m) :</translation>
    </message>
    <message>
        <source>The Mean of the Normal Distribution</source>
        <translation>La moyenne de la loi normale</translation>
    </message>
    <message>
        <source>The standard deviation must not be negative</source>
        <translation>L&apos;écart type ne doit pas être négatif</translation>
    </message>
    <message>
        <source>Standard Dev (^s):</source>
        <translation>Écart type (^s) :</translation>
    </message>
    <message>
        <source>The Standard Deviation of the Normal Distribution</source>
        <translation>L&apos;écart type de la loi normale</translation>
    </message>
    <message>
        <source>Inverse Normal Distribution</source>
        <translation>Loi normale inverse</translation>
    </message>
    <message>
        <source>Binomial Distribution</source>
        <translation>Loi binomiale</translation>
    </message>
    <message>
        <source>The Number of Trials. Must be a Positive Integer</source>
        <translation>Le nombre d&apos;essais. Doit être un entier positif</translation>
    </message>
    <message>
        <source>p must be in [0, 1]</source>
        <translation>p doit être dans [0, 1]</translation>
    </message>
    <message>
        <source>The Probability of Success. Must be in [0, 1]</source>
        <translation>La probabilité de succès. Doit être dans [0, 1]</translation>
    </message>
    <message>
        <source>Poisson Distribution</source>
        <translation>Loi de Poisson</translation>
    </message>
    <message>
        <source>The mean must not be negative</source>
        <translation>La moyenne ne doit pas être négative</translation>
    </message>
    <message>
        <source>Average Number of Successes in given Time Period</source>
        <translation>Nombre moyen de succès sur la période donnée</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Degrés de liberté</translation>
    </message>
    <message>
        <source>Numerator degrees of freedom</source>
        <translation>Degrés de liberté du numérateur</translation>
    </message>
    <message>
        <source>Denominator degrees of freedom</source>
        <translation>Degrés de liberté du dénominateur</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Lower end</source>
        <translation>Borne inférieure</translation>
    </message>
    <message>
        <source>Upper end</source>
        <translation>Borne supérieure</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Mean of the logarithm</source>
        <translation>Moyenne du logarithme</translation>
    </message>
    <message>
        <source>Standard deviation of the logarithm</source>
        <translation>Écart type du logarithme</translation>
    </message>
    <message>
        <source>Probability of success</source>
        <translation>Probabilité de succès</translation>
    </message>
    <message>
        <source>Number of successes</source>
        <translation>Nombre de succès</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Successes in the population</source>
        <translation>Succès dans la population</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Number of trials</source>
        <translation>Nombre d’essais</translation>
    </message>
    <message>
        <source>The number of trials n must be from 0 to 2147483647</source>
        <translation>Le nombre d’essais n doit être compris entre 0 et 2147483647</translation>
    </message>
</context>
<context>
    <name>VKMExpression</name>
    <message>
        <source>something is missing at position %1</source>
        <translation>il manque quelque chose à la position %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos; at position %2</source>
        <translation>impossible de lire « %1 » à la position %2</translation>
    </message>
    <message>
        <source>the value leaves the program&apos;s range at position %1</source>
        <translation>la valeur sort de la plage du programme à la position %1</translation>
    </message>
    <message>
        <source>no real value at position %1</source>
        <translation>aucune valeur réelle à la position %1</translation>
    </message>
    <message>
        <source>division by zero at position %1</source>
        <translation>division par zéro à la position %1</translation>
    </message>
    <message>
        <source>the expression nests deeper than %1 levels at position %2</source>
        <translation>l&apos;expression s&apos;imbrique sur plus de %1 niveaux à la position %2</translation>
    </message>
    <message>
        <source>there is no answer yet for &apos;ans&apos; at position %1</source>
        <translation>pas encore de réponse pour « ans » à la position %1</translation>
    </message>
</context>
<context>
    <name>VKMGuard</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>VKMMessages</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>VKMPlatform</name>
    <message>
        <source>%1, kernel %2</source>
        <translation>%1, noyau %2</translation>
    </message>
</context>
<context>
    <name>VKMPrintChoices</name>
    <message>
        <source>The printer %1, chosen last time, is no longer installed: the reports go to %2, the default printer.</source>
        <translation>L&apos;imprimante %1, choisie la dernière fois, n&apos;est plus installée : les rapports vont à %2, l&apos;imprimante par défaut.</translation>
    </message>
</context>
<context>
    <name>VKMQuestion</name>
    <message>
        <source>Cannot read &quot;%1&quot; in the question: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the question &quot;%1&quot;: write it as P(X&lt;=5), P(2&lt;X&lt;=8), P(X&lt;1|X&gt;=3), P(X=4), or a bound as P(X&lt;=x)=0.975</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bound question needs its probability: P(X&lt;=x)=0.975</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P(X = A) gives no bound to solve for: ask for a range</source>
        <translation>P(X = A) ne donne aucune borne à résoudre : demandez un intervalle</translation>
    </message>
</context>
<context>
    <name>VKMSettingsFile</name>
    <message>
        <source>The settings could not be saved in %1: %2. This run&apos;s preferences, calculation mode, sheet, graph view and bar places are lost.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 : %2. Les préférences, le mode de calcul, la feuille, la vue du graphique et la place des barres de cette session sont perdus.</translation>
    </message>
    <message>
        <source>a folder of that name is in its place</source>
        <translation>un dossier de ce nom se trouve à sa place</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
</context>
</TS>
