<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DistTable</name>
    <message>
        <source>P must be in [0, 1]</source>
        <translation>P muss in [0, 1] liegen</translation>
    </message>
    <message>
        <source>No k: P(X ≤ k) &lt; 1 for every k</source>
        <translation>Kein k: P(X ≤ k) &lt; 1 für jedes k</translation>
    </message>
    <message>
        <source> (not in the table)</source>
        <translation> (nicht in der Tabelle)</translation>
    </message>
    <message>
        <source>These parameters lie where the table cannot be calculated to full precision</source>
        <translation>Für diese Parameter lässt sich die Tabelle nicht mit voller Genauigkeit berechnen</translation>
    </message>
    <message>
        <source>No x: P(X ≤ x) &gt; 0 for every x</source>
        <translation>Kein x: P(X ≤ x) &gt; 0 für jedes x</translation>
    </message>
    <message>
        <source>No x: P(X ≤ x) &lt; 1 for every x</source>
        <translation>Kein x: P(X ≤ x) &lt; 1 für jedes x</translation>
    </message>
    <message>
        <source>This distribution spreads over more than 100,000 values, too many for a table. Please choose parameters that make it narrower.</source>
        <translation>Diese Verteilung erstreckt sich über mehr als 100.000 Werte, zu viele für eine Tabelle. Bitte wählen Sie Parameter, die sie schmaler machen.</translation>
    </message>
    <message>
        <source>%1 Table, %2</source>
        <translation>Tabelle – %1, %2</translation>
    </message>
    <message>
        <source>%1 Quantile Table, %2</source>
        <translation>Quantiltabelle – %1, %2</translation>
    </message>
    <message>
        <source>P is not a number</source>
        <translation>P ist keine Zahl</translation>
    </message>
    <message>
        <source>P: %1</source>
        <translation>P: %1</translation>
    </message>
</context>
<context>
    <name>PDFCommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>cannot open a window: no display (DISPLAY/WAYLAND_DISPLAY not set)</source>
        <translation>kann kein Fenster öffnen: keine Anzeige (DISPLAY/WAYLAND_DISPLAY nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open a window: the window system cannot be started</source>
        <translation>kann kein Fenster öffnen: das Fenstersystem lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot open a window: the display %1 cannot be opened</source>
        <translation>kann kein Fenster öffnen: die Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>A desktop calculator for probability distributions: probabilities and bounds of continuous and discrete distributions, their graphs and tables, with lists of binomial coefficients and factorials.</source>
        <translation>Ein Rechner für Wahrscheinlichkeitsverteilungen: Wahrscheinlichkeiten und Grenzen stetiger und diskreter Verteilungen, ihre Graphen und Tabellen, mit Listen von Binomialkoeffizienten und Fakultäten.</translation>
    </message>
</context>
<context>
    <name>PDFCopy</name>
    <message>
        <source> for %1 = %2</source>
        <translation> für %1 = %2</translation>
    </message>
</context>
<context>
    <name>PDFGraphModel</name>
    <message>
        <source>P(X &lt; %1 or X &gt; %2)</source>
        <translation>P(X &lt; %1 oder X &gt; %2)</translation>
    </message>
    <message>
        <source>P(X &lt; %1 or X %2 %3)</source>
        <translation>P(X &lt; %1 oder X %2 %3)</translation>
    </message>
    <message>
        <source>P(X %1 %2 or X &gt; %3)</source>
        <translation>P(X %1 %2 oder X &gt; %3)</translation>
    </message>
    <message>
        <source>P(X %1 %2 or X %3 %4)</source>
        <translation>P(X %1 %2 oder X %3 %4)</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>The distribution cannot be drawn for these values</source>
        <translation>Die Verteilung lässt sich für diese Werte nicht zeichnen</translation>
    </message>
    <message>
        <source>Outcomes beyond 4E18 are too large to draw</source>
        <translation>Ergebnisse über 4E18 sind zu groß zum Zeichnen</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>Mean %1, variance %2, standard deviation %3</source>
        <translation>Erwartungswert %1, Varianz %2, Standardabweichung %3</translation>
    </message>
</context>
<context>
    <name>PDFGraphPlan</name>
    <message>
        <source>all at the mean</source>
        <translation>alles beim Mittelwert</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Cut at the top: the density grows without bound at %1</source>
        <translation>Oben abgeschnitten: die Dichte wächst bei %1 über alle Grenzen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>PDFPrint</name>
    <message>
        <source>Probability: </source>
        <translation>Wahrscheinlichkeit: </translation>
    </message>
    <message>
        <source>VKM Probability Distribution Function Analysis</source>
        <translation>VKM-Analyse von Wahrscheinlichkeitsverteilungen</translation>
    </message>
    <message>
        <source>Distribution Type: </source>
        <translation>Verteilung: </translation>
    </message>
    <message>
        <source>Range: </source>
        <translation>Bereich: </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Values: exact</source>
        <translation>Werte: exakt</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>Mean: </source>
        <translation>Mittelwert: </translation>
    </message>
    <message>
        <source>Variance: </source>
        <translation>Varianz: </translation>
    </message>
    <message>
        <source>Standard Deviation: </source>
        <translation>Standardabweichung: </translation>
    </message>
    <message>
        <source>Moments</source>
        <translation>Momente</translation>
    </message>
</context>
<context>
    <name>StatPrint</name>
    <message>
        <source>Report Status for </source>
        <translation>Berichtsstatus für </translation>
    </message>
    <message>
        <source>Page %1.</source>
        <translation>Seite %1.</translation>
    </message>
    <message>
        <source>Printed by </source>
        <translation>Gedruckt von </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Factorials</source>
        <translation>Fakultäten</translation>
    </message>
</context>
<context>
    <name>TAboutBox2</name>
    <message>
        <source>Copyright © VKM Consultancy.
All rights reserved.</source>
        <translation>Copyright © VKM Consultancy.
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Physical Memory Total: 	</source>
        <translation>Arbeitsspeicher gesamt: 	</translation>
    </message>
    <message>
        <source>Physical Memory Free: 	</source>
        <translation>Arbeitsspeicher frei: 	</translation>
    </message>
    <message>
        <source>Processor Type: 		</source>
        <translation>Prozessor: 		</translation>
    </message>
    <message>
        <source>Windows Version: 		</source>
        <translation>Windows-Version: 		</translation>
    </message>
    <message>
        <source>System: 		</source>
        <translation>System: 		</translation>
    </message>
    <message>
        <source>Registered Company: 	</source>
        <translation>Registrierte Firma: 	</translation>
    </message>
    <message>
        <source>Registered Owner: 		</source>
        <translation>Registrierter Besitzer: 	</translation>
    </message>
    <message>
        <source>VKM About Box</source>
        <translation>Über VKM</translation>
    </message>
    <message>
        <source>An VKM Consultancy Production</source>
        <translation>Eine Produktion von VKM Consultancy</translation>
    </message>
    <message>
        <source>EMail VKM</source>
        <translation>E-Mail an VKM</translation>
    </message>
    <message>
        <source>VKM Web Site</source>
        <translation>VKM-Website</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default Mailer not found</source>
        <translation>Kein Standard-E-Mail-Programm gefunden</translation>
    </message>
    <message>
        <source>Default Browser not found</source>
        <translation>Kein Standard-Browser gefunden</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Probabilities and bounds of continuous and discrete distributions, with tables of binomial coefficients and factorials.</source>
        <translation>Wahrscheinlichkeiten und Grenzen stetiger und diskreter Verteilungen, mit Tabellen von Binomialkoeffizienten und Fakultäten.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>it is damaged or not a help file.</source>
        <translation>sie ist beschädigt oder keine Hilfedatei.</translation>
    </message>
    <message>
        <source>The help catalogue &quot;%1&quot; cannot be created.</source>
        <translation>Der Hilfekatalog „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The help catalogue &quot;%1&quot; cannot be opened: %2</source>
        <translation>Der Hilfekatalog „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>VKM VED Arorerud Help</source>
        <translation>Hilfe zu VKM VED Arorerud (Englisch)</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>VKM VED Arorerud Help - %1</source>
        <translation>Hilfe zu VKM VED Arorerud (Englisch) - %1</translation>
    </message>
    <message>
        <source>The help file has no topic for help context %1.</source>
        <translation>Die Hilfedatei hat kein Thema für den Hilfekontext %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Answers, newest first</source>
        <translation>Antworten, die neueste zuerst</translation>
    </message>
    <message>
        <source>Put on &amp;Sheet</source>
        <translation>Aufs &amp;Blatt</translation>
    </message>
    <message>
        <source>Put the question of the row back on the sheet (Enter)</source>
        <translation>Die Frage der Zeile wieder aufs Blatt setzen (Eingabe)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows as text (Ctrl+C)</source>
        <translation>Die gewählten Zeilen als Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Write every row into a CSV file</source>
        <translation>Alle Zeilen in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Empty the history</source>
        <translation>Den Verlauf leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Clear the history? Every answer in it will be gone.</source>
        <translation>Den Verlauf leeren? Alle Antworten darin gehen verloren.</translation>
    </message>
</context>
<context>
    <name>THistoryModel</name>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Classic formulas</source>
        <translation>Klassische Formeln</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Exakte Werte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source> for %1 = %2</source>
        <translation> für %1 = %2</translation>
    </message>
</context>
<context>
    <name>THistoryStore</name>
    <message>
        <source>its time cannot be read</source>
        <translation>ihre Zeit ist nicht lesbar</translation>
    </message>
    <message>
        <source>it names the distribution &quot;%1&quot;, which this version of the program does not know</source>
        <translation>sie nennt die Verteilung „%1“, die diese Version des Programms nicht kennt</translation>
    </message>
    <message>
        <source>its mode cannot be read</source>
        <translation>ihr Modus ist nicht lesbar</translation>
    </message>
    <message>
        <source>its range cannot be read</source>
        <translation>ihr Bereich ist nicht lesbar</translation>
    </message>
    <message>
        <source>its fixed end cannot be read</source>
        <translation>ihr festes Ende ist nicht lesbar</translation>
    </message>
    <message>
        <source>its parameter %1 cannot be read</source>
        <translation>ihr Parameter %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>its bounds cannot be read</source>
        <translation>ihre Grenzen sind nicht lesbar</translation>
    </message>
    <message>
        <source>its answer cannot be read</source>
        <translation>ihre Antwort ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be read at byte %1: %2</source>
        <translation>sie ist ab Byte %1 nicht lesbar: %2</translation>
    </message>
    <message>
        <source>it is no history of this program</source>
        <translation>sie ist kein Verlauf dieses Programms</translation>
    </message>
    <message>
        <source>its version cannot be read</source>
        <translation>ihre Version ist nicht lesbar</translation>
    </message>
    <message>
        <source>its rows cannot be read</source>
        <translation>ihre Zeilen sind nicht lesbar</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>It is left as it is, and this run&apos;s answers are kept only until the program ends.</source>
        <translation>Sie bleibt unverändert; die Antworten dieser Sitzung bleiben nur bis zum Programmende erhalten.</translation>
    </message>
    <message>
        <source>a folder of that name is in its place</source>
        <translation>an ihrer Stelle steht ein Ordner dieses Namens</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: %2. </source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden: %2. </translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the program. </source>
        <translation>Die Verlaufsdatei %1 stammt von einer neueren Version des Programms. </translation>
    </message>
    <message>
        <source>The history file %1 was damaged (%2). It was kept as %3, and a new history begins.</source>
        <translation>Die Verlaufsdatei %1 war beschädigt (%2). Sie wurde als %3 aufbewahrt, und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged (%2) and could not be renamed: %3. </source>
        <translation>Die Verlaufsdatei %1 war beschädigt (%2) und konnte nicht umbenannt werden: %3. </translation>
    </message>
    <message>
        <source>The history could not be saved in %1: %2. This run&apos;s answers stay in the History window, and each new answer tries again.</source>
        <translation>Der Verlauf konnte nicht in %1 gespeichert werden: %2. Die Antworten dieser Sitzung bleiben im Fenster „Verlauf“, und jede neue Antwort versucht es erneut.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TPDFGraphForm</name>
    <message>
        <source>Distribution Graph</source>
        <translation>Verteilungsgrafik</translation>
    </message>
    <message>
        <source>The graph can be saved as a PNG picture, an SVG drawing or a PDF document: please end the file name in .png, .svg or .pdf.</source>
        <translation>Die Grafik kann als PNG-Bild, SVG-Zeichnung oder PDF-Dokument gespeichert werden: bitte lassen Sie den Dateinamen auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1: %2</source>
        <translation>Die Grafik konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Graph of the distribution</source>
        <translation>Grafik der Verteilung</translation>
    </message>
    <message>
        <source>C&amp;umulative</source>
        <translation>Ku&amp;muliert</translation>
    </message>
    <message>
        <source>Show the distribution function P(X ≤ x) instead of the density or the probabilities (Ctrl+U)</source>
        <translation>Die Verteilungsfunktion P(X ≤ x) statt der Dichte oder der Wahrscheinlichkeiten zeigen (Strg+U)</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Kumuliert</translation>
    </message>
</context>
<context>
    <name>TPDFMainForm</name>
    <message>
        <source>e&amp;Xit   (Alt-F4)</source>
        <translation>&amp;Beenden   (Alt-F4)</translation>
    </message>
    <message>
        <source>Exit (Alt-F4)</source>
        <translation>Beenden (Alt-F4)</translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>&amp;Antwort kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Calculate Answer</source>
        <translation>Antwort &amp;berechnen</translation>
    </message>
    <message>
        <source>&amp;Exact Values</source>
        <translation>&amp;Exakte Werte</translation>
    </message>
    <message>
        <source>Show &amp;Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>Show Graph (Ctrl+G)</source>
        <translation>Grafik zeigen (Strg+G)</translation>
    </message>
    <message>
        <source>&amp;Binomial Coefficients</source>
        <translation>&amp;Binomialkoeffizienten</translation>
    </message>
    <message>
        <source>&amp;Factorials</source>
        <translation>&amp;Fakultäten</translation>
    </message>
    <message>
        <source>&amp;Distribution Table</source>
        <translation>&amp;Verteilungstabelle</translation>
    </message>
    <message>
        <source>P&amp;rint Answer</source>
        <translation>Antwort &amp;drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;1- Enhanced Defaults</source>
        <translation>&amp;1- Erweiterte Vorgaben</translation>
    </message>
    <message>
        <source>Use Enhanced Defaults</source>
        <translation>Erweiterte Vorgaben verwenden</translation>
    </message>
    <message>
        <source>&amp;2- Conservative Defaults</source>
        <translation>&amp;2- Schlichte Vorgaben</translation>
    </message>
    <message>
        <source>Use Conservative Defaults</source>
        <translation>Schlichte Vorgaben verwenden</translation>
    </message>
    <message>
        <source>&amp;View License Agreement</source>
        <translation>&amp;Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>&amp;View Readme File</source>
        <translation>Liesmich-Datei an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>Context Help (F1)</source>
        <translation>Kontexthilfe (F1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Berech&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>ZEVIRA Menu Bar</source>
        <translation>ZEVIRA-Menüleiste</translation>
    </message>
    <message>
        <source>VKM PDF Toolbar</source>
        <translation>VKM-Werkzeugleiste</translation>
    </message>
    <message>
        <source>README File</source>
        <translation>Liesmich-Datei</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Set Preferences to Enhanced Defaults?</source>
        <translation>Einstellungen auf die erweiterten Vorgaben setzen?</translation>
    </message>
    <message>
        <source>Set Preferences to Conservative Defaults?</source>
        <translation>Einstellungen auf die schlichten Vorgaben setzen?</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
        <translation>P(X &lt; A oder X &gt; B)</translation>
    </message>
    <message>
        <source>P(X &lt; A or X ^G B)</source>
        <translation>P(X &lt; A oder X ^G B)</translation>
    </message>
    <message>
        <source>P(X ^L A or X &gt; B)</source>
        <translation>P(X ^L A oder X &gt; B)</translation>
    </message>
    <message>
        <source>P(X ^L A or X ^G B)</source>
        <translation>P(X ^L A oder X ^G B)</translation>
    </message>
    <message>
        <source>Fix A</source>
        <translation>A fest</translation>
    </message>
    <message>
        <source>Fix B</source>
        <translation>B fest</translation>
    </message>
    <message>
        <source>Available Distributions</source>
        <translation>Verfügbare Verteilungen</translation>
    </message>
    <message>
        <source>Choose Range Type for Probability Calculation.</source>
        <translation>Wählen Sie den Bereich für die Wahrscheinlichkeit.</translation>
    </message>
    <message>
        <source>Remember that for continuous distributions like</source>
        <translation>Beachten Sie, dass bei stetigen Verteilungen wie</translation>
    </message>
    <message>
        <source>Normal Distribution that P (X = A) is always 0,</source>
        <translation>der Normalverteilung P (X = A) immer 0 ist</translation>
    </message>
    <message>
        <source>and that &lt; is the same as &lt;= and &gt; the same as &gt;=.</source>
        <translation>und &lt; dasselbe wie &lt;= und &gt; dasselbe wie &gt;= ist.</translation>
    </message>
    <message>
        <source>When doing an Inverse Normal with A and B,</source>
        <translation>Bei der inversen Normalverteilung mit A und B</translation>
    </message>
    <message>
        <source>one of these must be fixed as</source>
        <translation>muss eine der beiden fest sein, denn</translation>
    </message>
    <message>
        <source>we can only solve for one unknown.</source>
        <translation>nur eine Unbekannte lässt sich bestimmen.</translation>
    </message>
    <message>
        <source>The value of A</source>
        <translation>Der Wert von A</translation>
    </message>
    <message>
        <source>The value of B</source>
        <translation>Der Wert von B</translation>
    </message>
    <message>
        <source>The Probability which for</source>
        <translation>Die Wahrscheinlichkeit, bei</translation>
    </message>
    <message>
        <source>Normal Distributions is the</source>
        <translation>Normalverteilungen die Fläche</translation>
    </message>
    <message>
        <source>area under the curve</source>
        <translation>unter der Kurve</translation>
    </message>
    <message>
        <source>Calculate the Answer</source>
        <translation>Die Antwort berechnen</translation>
    </message>
    <message>
        <source>Number of Decimal Places displayed</source>
        <translation>Anzahl der angezeigten Nachkommastellen</translation>
    </message>
    <message>
        <source>Picture of the current PDF and area being calculated. This is not to scale.</source>
        <translation>Bild der aktuellen Verteilung und der berechneten Fläche. Nicht maßstabsgetreu.</translation>
    </message>
    <message>
        <source>Choose Distribution</source>
        <translation>Verteilung wählen</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;Calculate!</source>
        <translation>Be&amp;rechnen!</translation>
    </message>
    <message>
        <source> Fix End </source>
        <translation> Festes Ende </translation>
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
        <translation>Wahrscheinlichkeit :</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Stetig</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Diskret</translation>
    </message>
    <message>
        <source>Bound for a probability</source>
        <translation>Grenze für eine Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Probability of a range</source>
        <translation>Wahrscheinlichkeit eines Bereichs</translation>
    </message>
    <message>
        <source>Calculate the probability of the range for A and B,</source>
        <translation>Berechnet die Wahrscheinlichkeit des Bereichs für A und B</translation>
    </message>
    <message>
        <source>or the bound that gives the range the probability in A.</source>
        <translation>oder die Grenze, die dem Bereich die Wahrscheinlichkeit in A gibt.</translation>
    </message>
    <message>
        <source> Find </source>
        <translation> Gesucht </translation>
    </message>
</context>
<context>
    <name>TPDFSheetView</name>
    <message>
        <source>An VKM Consultancy Production</source>
        <translation>Eine Produktion von VKM Consultancy</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
</context>
<context>
    <name>TPDFStatusBar</name>
    <message>
        <source>Caps:</source>
        <translation>Groß:</translation>
    </message>
    <message>
        <source>Scroll:</source>
        <translation>Rollen:</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>Num:</translation>
    </message>
    <message>
        <source>Classic formulas or exact values: click to switch</source>
        <translation>Klassische Formeln oder exakte Werte: zum Umschalten klicken</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Always exact</source>
        <translation>Immer exakt</translation>
    </message>
    <message>
        <source>This question has no classic formulas: it is always answered in exact values.
The switch (click) concerns the distributions that have them.</source>
        <translation>Für diese Frage gibt es keine klassischen Formeln: Sie wird immer mit exakten Werten beantwortet.
Der Schalter (Klick) betrifft die Verteilungen, die sie haben.</translation>
    </message>
</context>
<context>
    <name>TPrinterDevice</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: choose another.</source>
        <translation>Der Drucker %1 ist nicht mehr installiert: wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2. Choose another.</source>
        <translation>Der Drucker %1 ist nicht erreichbar: %2. Wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>The print service is not running or cannot be reached: start it and try again.</source>
        <translation>Der Druckdienst läuft nicht oder ist nicht erreichbar: starten Sie ihn und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>No printers installed!</source>
        <translation>Keine Drucker installiert!</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>No printer is chosen: choose one with Setup.</source>
        <translation>Kein Drucker gewählt: wählen Sie einen unter Einrichten.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs: %2.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an: %2.</translation>
    </message>
    <message>
        <source>The report for %1 cannot be prepared: %2.</source>
        <translation>Der Bericht für %1 kann nicht vorbereitet werden: %2.</translation>
    </message>
    <message>
        <source>The report cannot be written to %1.</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report.</source>
        <translation>Der Drucker %1 hat den Bericht nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report: %2.</source>
        <translation>Der Drucker %1 hat den Bericht nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>the printer has the report already</source>
        <translation>der Drucker hat den Bericht bereits</translation>
    </message>
    <message>
        <source>The report cannot be written to %1: %2.</source>
        <translation>Der Bericht kann nicht in %1 geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>TReportSystem</name>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>job %1, %2</source>
        <translation>Auftrag %1, %2</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 Exemplare</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the report.</source>
        <translation>Der Drucker %1 hat den Bericht nicht angenommen.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Sent to %1 (%2)</source>
        <translation>An %1 gesendet (%2)</translation>
    </message>
    <message>
        <source>The printer %1 gave up the report: %2.</source>
        <translation>Der Drucker %1 hat den Bericht aufgegeben: %2.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the report: %2.</source>
        <translation>Der Drucker %1 hat den Bericht angehalten: %2.</translation>
    </message>
    <message>
        <source>The report (job %1) waits in the queue of %2: it is held (%3). Release it there to have it printed.</source>
        <translation>Der Bericht (Auftrag %1) wartet in der Warteschlange von %2: er ist zurückgehalten (%3). Geben Sie ihn dort frei, damit er gedruckt wird.</translation>
    </message>
    <message>
        <source>The printer %1 took the report (job %2), but what became of it is not known: %3</source>
        <translation>Der Drucker %1 hat den Bericht angenommen (Auftrag %2), aber was daraus wurde, ist nicht bekannt: %3</translation>
    </message>
    <message>
        <source>The report waits on the printer %1, which has stopped: %2.</source>
        <translation>Der Bericht wartet auf dem Drucker %1, der angehalten hat: %2.</translation>
    </message>
    <message>
        <source>The report for %1 (job %2) is still waiting: the printer may not exist or is unavailable.</source>
        <translation>Der Bericht für %1 (Auftrag %2) wartet noch: der Drucker existiert vielleicht nicht oder ist nicht verfügbar.</translation>
    </message>
    <message>
        <source> The print service says: %1.</source>
        <translation> Der Druckdienst meldet: %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source> (copy %1 of %2)</source>
        <translation> (Exemplar %1 von %2)</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Drucken abgebrochen</translation>
    </message>
    <message>
        <source>Sent to %1 (%2): waiting for the printer</source>
        <translation>An %1 gesendet (%2): warte auf den Drucker</translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>Warte auf den Drucker…</translation>
    </message>
    <message>
        <source>Printing cancelled, but %1 had already printed the report (%2).</source>
        <translation>Drucken abgebrochen, aber %1 hatte den Bericht bereits gedruckt (%2).</translation>
    </message>
    <message>
        <source>Printing cancelled, but %1 had already printed %2 of the report (job %3).</source>
        <translation>Drucken abgebrochen, aber %1 hatte bereits %2 des Berichts gedruckt (Auftrag %3).</translation>
    </message>
    <message>
        <source>Printing cancelled, but the print service could not cancel job %1 on %2: %3.</source>
        <translation>Drucken abgebrochen, aber der Druckdienst konnte den Auftrag %1 auf %2 nicht abbrechen: %3.</translation>
    </message>
    <message>
        <source>No file name was given for the report.</source>
        <translation>Für den Bericht wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Erzeuge Seite %p</translation>
    </message>
    <message>
        <source>Report Setup</source>
        <translation>Berichtseinrichtung</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Berichtsstatus</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Saved as %1 (%2)</source>
        <translation>Gespeichert als %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TStatListForm</name>
    <message>
        <source>Binomial Coefficients</source>
        <translation>Binomialkoeffizienten</translation>
    </message>
    <message>
        <source>Factorials</source>
        <translation>Fakultäten</translation>
    </message>
    <message>
        <source>Distribution Table</source>
        <translation>Verteilungstabelle</translation>
    </message>
    <message>
        <source>Quantile Table</source>
        <translation>Quantiltabelle</translation>
    </message>
    <message>
        <source>Binomial Coefficients for N = </source>
        <translation>Binomialkoeffizienten für N = </translation>
    </message>
    <message>
        <source>Factorials up to N = </source>
        <translation>Fakultäten bis N = </translation>
    </message>
    <message>
        <source>Up to N = </source>
        <translation>Bis N = </translation>
    </message>
    <message>
        <source>ZEVIRA can only handles values between 0 and 1547</source>
        <translation>ZEVIRA verarbeitet nur Werte zwischen 0 und 1547</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Find k for P:</source>
        <translation>k für P finden:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Find x for P:</source>
        <translation>x für P finden:</translation>
    </message>
</context>
<context>
    <name>TTFViewForm</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file.</source>
        <translation>es ist eine Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>it is too large to show (%1; the viewer shows files of up to %2).</source>
        <translation>sie ist zu groß zum Anzeigen (%1; der Betrachter zeigt Dateien bis %2).</translation>
    </message>
    <message>
        <source>it is too large to show (the viewer shows files of up to %1).</source>
        <translation>sie ist zu groß zum Anzeigen (der Betrachter zeigt Dateien bis %1).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>TVKMColourBox</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktiver Titeltext</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Infotext</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Infohintergrund</translation>
    </message>
</context>
<context>
    <name>TVKMEdit</name>
    <message>
        <source>%1 is empty: type a number</source>
        <translation>%1 ist leer: geben Sie eine Zahl ein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number within the program&apos;s range</source>
        <translation>%1: „%2“ ist keine Zahl im Bereich des Programms</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1: %2 in &quot;%3&quot;</source>
        <translation>%1: %2 in „%3“</translation>
    </message>
</context>
<context>
    <name>TVKMEdit2</name>
    <message>
        <source>Not a value this field can read</source>
        <translation>Kein Wert, den dieses Feld lesen kann</translation>
    </message>
    <message>
        <source>Expression: %1</source>
        <translation>Ausdruck: %1</translation>
    </message>
</context>
<context>
    <name>TVKMPrinterSetupForm</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printer state</source>
        <translation>Druckerzustand</translation>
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
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
</context>
<context>
    <name>TVKMRPPreviewForm</name>
    <message>
        <source>Zoom must be between %1 and %2</source>
        <translation>Der Zoom muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>Page must be between 1 and %1</source>
        <translation>Die Seite muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>W&amp;hole Page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>&amp;Prev Page</source>
        <translation>&amp;Vorige Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>E&amp;Xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Page Width</source>
        <translation>Auf Seitenbreite zoomen</translation>
    </message>
    <message>
        <source>Zoom Whole Page</source>
        <translation>Ganze Seite zeigen</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Print Now!</source>
        <translation>Jetzt drucken!</translation>
    </message>
    <message>
        <source>Printer Options
then Print</source>
        <translation>Druckeroptionen,
dann drucken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Page and Zoom</source>
        <translation>Seite und Zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom %</source>
        <translation>&amp;Zoom %</translation>
    </message>
    <message>
        <source>Enter Zoom Percentage</source>
        <translation>Zoom in Prozent eingeben</translation>
    </message>
    <message>
        <source>P&amp;age #</source>
        <translation>&amp;Seite Nr.</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Seitennummer eingeben</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>The copies that Print Now! makes</source>
        <translation>Die Exemplare, die Jetzt drucken! erstellt</translation>
    </message>
    <message>
        <source>Prints 1 copy</source>
        <translation>Druckt 1 Exemplar</translation>
    </message>
    <message>
        <source>Prints %1 copies</source>
        <translation>Druckt %1 Exemplare</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
</context>
<context>
    <name>TVKMRPSetupForm</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 selects no page: the report has %2.</source>
        <translation>%1 wählt keine Seite: der Bericht hat %2.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid page selection</source>
        <translation>„%1“ ist keine gültige Seitenauswahl</translation>
    </message>
    <message>
        <source>From %1 is after To %2</source>
        <translation>Von %1 liegt hinter Bis %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>Copies must be a whole number between 1 and %1</source>
        <translation>Die Anzahl der Exemplare muss eine ganze Zahl zwischen 1 und %1 sein</translation>
    </message>
    <message>
        <source>Choose the file the report is saved in.</source>
        <translation>Wählen Sie die Datei, in der der Bericht gespeichert wird.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path: give the whole path of the file, or choose it with the button beside the name.</source>
        <translation>„%1“ ist kein vollständiger Pfad: geben Sie den ganzen Pfad der Datei an oder wählen Sie sie mit dem Knopf neben dem Namen.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: %2.</source>
        <translation>Der Bericht kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation>Den Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>Report Setup</source>
        <translation>Berichtseinrichtung</translation>
    </message>
    <message>
        <source>Selected Printer</source>
        <translation>Gewählter Drucker</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Report Destination</source>
        <translation>Ziel des Berichts</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>&amp;Drucker</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Die Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Copies</source>
        <translation>&amp;Kopien</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>No printers installed!</source>
        <translation>Keine Drucker installiert!</translation>
    </message>
    <message>
        <source>No print service</source>
        <translation>Kein Druckdienst</translation>
    </message>
    <message>
        <source>%1 cannot be reached</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>Invalid Printer - %1 on %2 (%3)</source>
        <translation>Ungültiger Drucker - %1 an %2 (%3)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Die Datei %1 gibt es schon. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>TVKMRPStatusForm</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tool Tips </source>
        <translation>Tooltips </translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <source>Use Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Use Balloons</source>
        <translation>Sprechblasen</translation>
    </message>
    <message>
        <source>Flat Toolbat Buttons?</source>
        <translation>Flache Werkzeugknöpfe?</translation>
    </message>
    <message>
        <source>Read Only Colour:</source>
        <translation>Nur-Lesen-Farbe:</translation>
    </message>
    <message>
        <source>Heading Colour:</source>
        <translation>Titelfarbe:</translation>
    </message>
    <message>
        <source>PDF List Colour:</source>
        <translation>Listenfarbe:</translation>
    </message>
    <message>
        <source>PDF List Selected Colour:</source>
        <translation>Farbe Listenauswahl:</translation>
    </message>
    <message>
        <source>PDF List Selected BG Colour:</source>
        <translation>Hintergrund Listenauswahl:</translation>
    </message>
    <message>
        <source>Test Here =&gt;</source>
        <translation>Testen =&gt;</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Combo Boxes will show Standard and System Colours.
Right Click to get Advanced Colour Selecting Options</source>
        <translation>Die Listen zeigen Standard- und Systemfarben.
Rechtsklick öffnet die erweiterte Farbauswahl</translation>
    </message>
    <message>
        <source>Default &amp;1</source>
        <translation>Vorgabe &amp;1</translation>
    </message>
    <message>
        <source>Use the Enhanced Defaults.
May not appear good on some Monitors.</source>
        <translation>Die erweiterten Vorgaben verwenden.
Sieht nicht auf jedem Bildschirm gut aus.</translation>
    </message>
    <message>
        <source>Default &amp;2</source>
        <translation>Vorgabe &amp;2</translation>
    </message>
    <message>
        <source>Use Conservative defaults.</source>
        <translation>Die schlichten Vorgaben verwenden.</translation>
    </message>
    <message>
        <source>Context Help (F1)</source>
        <translation>Kontexthilfe (F1)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Heading Colour</source>
        <translation>Titelfarbe</translation>
    </message>
    <message>
        <source>Read Only Colour</source>
        <translation>Nur-Lesen-Farbe</translation>
    </message>
    <message>
        <source>PDF List Colour</source>
        <translation>Listenfarbe</translation>
    </message>
    <message>
        <source>PDF List Selected Colours</source>
        <translation>Farben der Listenauswahl</translation>
    </message>
    <message>
        <source>%1 %2:1</source>
        <translation>%1 %2:1</translation>
    </message>
    <message>
        <source>Hard to read, contrast under %1:1: %2</source>
        <translation>Schwer lesbar, Kontrast unter %1:1: %2</translation>
    </message>
    <message>
        <source>Read-only colour</source>
        <translation>Farbe schreibgeschützter Felder</translation>
    </message>
    <message>
        <source>Heading colour</source>
        <translation>Titelfarbe</translation>
    </message>
    <message>
        <source>Distribution list colour</source>
        <translation>Farbe der Verteilungsliste</translation>
    </message>
    <message>
        <source>Distribution list selected text colour</source>
        <translation>Textfarbe der Auswahl in der Verteilungsliste</translation>
    </message>
    <message>
        <source>Distribution list selected background colour</source>
        <translation>Hintergrundfarbe der Auswahl in der Verteilungsliste</translation>
    </message>
    <message>
        <source>Test of the distribution list colours</source>
        <translation>Probe der Farben der Verteilungsliste</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
</context>
<context>
    <name>TVKMWaitForm</name>
    <message>
        <source>Working....</source>
        <translation>In Arbeit....</translation>
    </message>
    <message>
        <source> Please Wait! </source>
        <translation> Bitte warten! </translation>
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
        <translation>%1: %2 in „%3“</translation>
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
        <translation>Diese Parameter liegen dort, wo die Wahrscheinlichkeit nicht mit voller Genauigkeit berechnet werden kann</translation>
    </message>
    <message>
        <source>The %1 has no classic form</source>
        <translation>Die %1 hat keine klassische Form</translation>
    </message>
    <message>
        <source>The classic formulas take bounds from -2147483648 to 2147483647</source>
        <translation>Die klassischen Formeln nehmen Grenzen von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>The bounds of the %1 are whole numbers from -2^62 to 2^62</source>
        <translation>Die Grenzen der %1 sind ganze Zahlen von -2^62 bis 2^62</translation>
    </message>
    <message>
        <source>P(X = A) gives no bound to solve for: ask for a range</source>
        <translation>P(X = A) gibt keine Grenze, nach der aufgelöst werden kann: fragen Sie nach einem Bereich</translation>
    </message>
    <message>
        <source>The classic formulas of the %1 give no bound</source>
        <translation>Die klassischen Formeln der %1 liefern keine Grenze</translation>
    </message>
    <message>
        <source>The range stays below a probability of 1 however large the bound: no bound reaches it</source>
        <translation>Der Bereich bleibt unter einer Wahrscheinlichkeit von 1, wie groß die Grenze auch ist: keine Grenze erreicht sie</translation>
    </message>
    <message>
        <source>The range keeps this probability however large the bound: there is no largest one</source>
        <translation>Der Bereich behält diese Wahrscheinlichkeit, wie groß die Grenze auch ist: Es gibt keine größte</translation>
    </message>
    <message>
        <source>The bound lies beyond 2^62, farther than the search for it goes</source>
        <translation>Die Grenze liegt jenseits von 2^62, weiter als die Suche nach ihr reicht</translation>
    </message>
    <message>
        <source>These parameters lie where the table cannot be calculated to full precision</source>
        <translation>Für diese Parameter lässt sich die Tabelle nicht mit voller Genauigkeit berechnen</translation>
    </message>
    <message>
        <source>This distribution spreads over more than 100,000 values, too many for a table</source>
        <translation>Diese Verteilung erstreckt sich über mehr als 100.000 Werte, zu viele für eine Tabelle</translation>
    </message>
</context>
<context>
    <name>VKMDistributions</name>
    <message>
        <source>Mean (%1): </source>
        <translation>Mittelwert (%1): </translation>
    </message>
    <message>
        <source>Standard Deviation (%1): </source>
        <translation>Standardabweichung (%1): </translation>
    </message>
    <message>
        <source>Probability of Success (p):</source>
        <translation>Erfolgswahrscheinlichkeit (p):</translation>
    </message>
    <message>
        <source>Number of Tests (n):</source>
        <translation>Anzahl der Versuche (n):</translation>
    </message>
    <message>
        <source>Average Number of Successes in a given period (%1): </source>
        <translation>Mittlere Anzahl der Erfolge in einem Zeitraum (%1): </translation>
    </message>
    <message>
        <source>The lower end a (lower) must be below the upper end b (upper)</source>
        <translation>Das untere Ende a (lower) muss unter dem oberen Ende b (upper) liegen</translation>
    </message>
    <message>
        <source>Student t Distribution</source>
        <translation>Student-t-Verteilung</translation>
    </message>
    <message>
        <source>The degrees of freedom ν (df) must be above 0</source>
        <translation>Die Freiheitsgrade ν (df) müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Degrees of freedom (ν):</source>
        <translation>Freiheitsgrade (ν):</translation>
    </message>
    <message>
        <source>The Degrees of Freedom ν. Must be above 0</source>
        <translation>Die Freiheitsgrade ν. Müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Chi-Square Distribution</source>
        <translation>Chi-Quadrat-Verteilung</translation>
    </message>
    <message>
        <source>The degrees of freedom k (df) must be above 0</source>
        <translation>Die Freiheitsgrade k (df) müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Degrees of freedom (k):</source>
        <translation>Freiheitsgrade (k):</translation>
    </message>
    <message>
        <source>The Degrees of Freedom k. Must be above 0</source>
        <translation>Die Freiheitsgrade k. Müssen über 0 liegen</translation>
    </message>
    <message>
        <source>F Distribution</source>
        <translation>F-Verteilung</translation>
    </message>
    <message>
        <source>The degrees of freedom d1 (df1) must be above 0</source>
        <translation>Die Freiheitsgrade d1 (df1) müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Numerator df (d1):</source>
        <translation>FG Zähler (d1):</translation>
    </message>
    <message>
        <source>The Degrees of Freedom d1 of the Numerator. Must be above 0</source>
        <translation>Die Freiheitsgrade d1 des Zählers. Müssen über 0 liegen</translation>
    </message>
    <message>
        <source>The degrees of freedom d2 (df2) must be above 0</source>
        <translation>Die Freiheitsgrade d2 (df2) müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Denominator df (d2):</source>
        <translation>FG Nenner (d2):</translation>
    </message>
    <message>
        <source>The Degrees of Freedom d2 of the Denominator. Must be above 0</source>
        <translation>Die Freiheitsgrade d2 des Nenners. Müssen über 0 liegen</translation>
    </message>
    <message>
        <source>Exponential Distribution</source>
        <translation>Exponentialverteilung</translation>
    </message>
    <message>
        <source>The rate λ (rate) must be above 0</source>
        <translation>Die Rate λ (rate) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Rate (λ):</source>
        <translation>Rate (λ):</translation>
    </message>
    <message>
        <source>The Rate λ: Events per Unit of Time. Must be above 0</source>
        <translation>Die Rate λ: Ereignisse je Zeiteinheit. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>Uniform Distribution</source>
        <translation>Gleichverteilung</translation>
    </message>
    <message>
        <source>Lower end (a):</source>
        <translation>Unteres Ende (a):</translation>
    </message>
    <message>
        <source>The Lower End a of the Interval</source>
        <translation>Das untere Ende a des Intervalls</translation>
    </message>
    <message>
        <source>Upper end (b):</source>
        <translation>Oberes Ende (b):</translation>
    </message>
    <message>
        <source>The Upper End b of the Interval. Must be above a</source>
        <translation>Das obere Ende b des Intervalls. Muss über a liegen</translation>
    </message>
    <message>
        <source>Gamma Distribution</source>
        <translation>Gammaverteilung</translation>
    </message>
    <message>
        <source>The shape k (shape) must be above 0</source>
        <translation>Die Form k (shape) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Shape (k):</source>
        <translation>Form (k):</translation>
    </message>
    <message>
        <source>The Shape k. Must be above 0</source>
        <translation>Die Form k. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>The scale θ (scale) must be above 0</source>
        <translation>Die Skala θ (scale) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Scale (θ):</source>
        <translation>Skala (θ):</translation>
    </message>
    <message>
        <source>The Scale θ. Must be above 0</source>
        <translation>Die Skala θ. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>Beta Distribution</source>
        <translation>Betaverteilung</translation>
    </message>
    <message>
        <source>The shape α (alpha) must be above 0</source>
        <translation>Die Form α (alpha) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Shape (α):</source>
        <translation>Form (α):</translation>
    </message>
    <message>
        <source>The First Shape α. Must be above 0</source>
        <translation>Die erste Form α. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>The shape β (beta) must be above 0</source>
        <translation>Die Form β (beta) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Shape (β):</source>
        <translation>Form (β):</translation>
    </message>
    <message>
        <source>The Second Shape β. Must be above 0</source>
        <translation>Die zweite Form β. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>Lognormal Distribution</source>
        <translation>Lognormalverteilung</translation>
    </message>
    <message>
        <source>Log mean (^m):</source>
        <translation>Log-Mittel (^m):</translation>
    </message>
    <message>
        <source>The Mean μ of the Logarithm of X</source>
        <translation>Der Mittelwert μ des Logarithmus von X</translation>
    </message>
    <message>
        <source>The standard deviation σ of the logarithm (sdlog) must be above 0</source>
        <translation>Die Standardabweichung σ des Logarithmus (sdlog) muss über 0 liegen</translation>
    </message>
    <message>
        <source>Log std dev (^s):</source>
        <translation>Log-Std.-Abw. (^s):</translation>
    </message>
    <message>
        <source>The Standard Deviation σ of the Logarithm of X. Must be above 0</source>
        <translation>Die Standardabweichung σ des Logarithmus von X. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>Geometric Distribution</source>
        <translation>Geometrische Verteilung</translation>
    </message>
    <message>
        <source>p must be in (0, 1]</source>
        <translation>p muss in (0, 1] liegen</translation>
    </message>
    <message>
        <source>p :</source>
        <translation>p :</translation>
    </message>
    <message>
        <source>The Probability of Success. Must be in (0, 1]</source>
        <translation>Die Erfolgswahrscheinlichkeit. Muss in (0, 1] liegen</translation>
    </message>
    <message>
        <source>Negative Binomial Distribution</source>
        <translation>Negative Binomialverteilung</translation>
    </message>
    <message>
        <source>The number of successes r must be above 0</source>
        <translation>Die Anzahl der Erfolge r muss über 0 liegen</translation>
    </message>
    <message>
        <source>r :</source>
        <translation>r :</translation>
    </message>
    <message>
        <source>The Number of Successes r. Must be above 0</source>
        <translation>Die Anzahl der Erfolge r. Muss über 0 liegen</translation>
    </message>
    <message>
        <source>The successes K must be from 0 to the population N</source>
        <translation>Die Erfolge K müssen zwischen 0 und der Population N liegen</translation>
    </message>
    <message>
        <source>The draws n must be from 0 to the population N</source>
        <translation>Die Ziehungen n müssen zwischen 0 und der Population N liegen</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution</source>
        <translation>Hypergeometrische Verteilung</translation>
    </message>
    <message>
        <source>The population N must be from 0 to 2147483647</source>
        <translation>Die Population N muss zwischen 0 und 2147483647 liegen</translation>
    </message>
    <message>
        <source>N :</source>
        <translation>N :</translation>
    </message>
    <message>
        <source>The Size N of the Population. Must be a Positive Integer</source>
        <translation>Die Größe N der Population. Muss eine positive ganze Zahl sein</translation>
    </message>
    <message>
        <source>K :</source>
        <translation>K :</translation>
    </message>
    <message>
        <source>The Number K of Successes in the Population. Must be from 0 to N</source>
        <translation>Die Anzahl K der Erfolge in der Population. Muss zwischen 0 und N liegen</translation>
    </message>
    <message>
        <source>n :</source>
        <translation>n :</translation>
    </message>
    <message>
        <source>The Number n of Draws. Must be from 0 to N</source>
        <translation>Die Anzahl n der Ziehungen. Muss zwischen 0 und N liegen</translation>
    </message>
    <message>
        <source>Normal Distribution</source>
        <translation>Normalverteilung</translation>
    </message>
    <message>
        <source>Mean (^m):</source>
        <translation>Mittelwert (^m):</translation>
    </message>
    <message>
        <source>The Mean of the Normal Distribution</source>
        <translation>Der Mittelwert der Normalverteilung</translation>
    </message>
    <message>
        <source>The standard deviation must not be negative</source>
        <translation>Die Standardabweichung darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Standard Dev (^s):</source>
        <translation>Std.-Abw. (^s):</translation>
    </message>
    <message>
        <source>The Standard Deviation of the Normal Distribution</source>
        <translation>Die Standardabweichung der Normalverteilung</translation>
    </message>
    <message>
        <source>Inverse Normal Distribution</source>
        <translation>Inverse Normalverteilung</translation>
    </message>
    <message>
        <source>Binomial Distribution</source>
        <translation>Binomialverteilung</translation>
    </message>
    <message>
        <source>The Number of Trials. Must be a Positive Integer</source>
        <translation>Die Anzahl der Versuche. Muss eine positive ganze Zahl sein</translation>
    </message>
    <message>
        <source>p must be in [0, 1]</source>
        <translation>p muss in [0, 1] liegen</translation>
    </message>
    <message>
        <source>The Probability of Success. Must be in [0, 1]</source>
        <translation>Die Erfolgswahrscheinlichkeit. Muss in [0, 1] liegen</translation>
    </message>
    <message>
        <source>Poisson Distribution</source>
        <translation>Poisson-Verteilung</translation>
    </message>
    <message>
        <source>The mean must not be negative</source>
        <translation>Der Mittelwert darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Average Number of Successes in given Time Period</source>
        <translation>Mittlere Anzahl der Erfolge im gegebenen Zeitraum</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Freiheitsgrade</translation>
    </message>
    <message>
        <source>Numerator degrees of freedom</source>
        <translation>Freiheitsgrade des Zählers</translation>
    </message>
    <message>
        <source>Denominator degrees of freedom</source>
        <translation>Freiheitsgrade des Nenners</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Lower end</source>
        <translation>Unteres Ende</translation>
    </message>
    <message>
        <source>Upper end</source>
        <translation>Oberes Ende</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Mean of the logarithm</source>
        <translation>Mittelwert des Logarithmus</translation>
    </message>
    <message>
        <source>Standard deviation of the logarithm</source>
        <translation>Standardabweichung des Logarithmus</translation>
    </message>
    <message>
        <source>Probability of success</source>
        <translation>Erfolgswahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Number of successes</source>
        <translation>Anzahl der Erfolge</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Grundgesamtheit</translation>
    </message>
    <message>
        <source>Successes in the population</source>
        <translation>Erfolge in der Grundgesamtheit</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Number of trials</source>
        <translation>Anzahl der Versuche</translation>
    </message>
    <message>
        <source>The number of trials n must be from 0 to 2147483647</source>
        <translation>Die Anzahl der Versuche n muss zwischen 0 und 2147483647 liegen</translation>
    </message>
</context>
<context>
    <name>VKMExpression</name>
    <message>
        <source>something is missing at position %1</source>
        <translation>an Position %1 fehlt etwas</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos; at position %2</source>
        <translation>„%1“ an Position %2 ist nicht lesbar</translation>
    </message>
    <message>
        <source>the value leaves the program&apos;s range at position %1</source>
        <translation>der Wert verlässt an Position %1 den Zahlenbereich des Programms</translation>
    </message>
    <message>
        <source>no real value at position %1</source>
        <translation>kein reeller Wert an Position %1</translation>
    </message>
    <message>
        <source>division by zero at position %1</source>
        <translation>Division durch null an Position %1</translation>
    </message>
    <message>
        <source>the expression nests deeper than %1 levels at position %2</source>
        <translation>der Ausdruck ist an Position %2 tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>there is no answer yet for &apos;ans&apos; at position %1</source>
        <translation>für „ans“ an Position %1 gibt es noch kein Ergebnis</translation>
    </message>
</context>
<context>
    <name>VKMGuard</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>VKMMessages</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>VKMPlatform</name>
    <message>
        <source>%1, kernel %2</source>
        <translation>%1, Kernel %2</translation>
    </message>
</context>
<context>
    <name>VKMPrintChoices</name>
    <message>
        <source>The printer %1, chosen last time, is no longer installed: the reports go to %2, the default printer.</source>
        <translation>Der zuletzt gewählte Drucker %1 ist nicht mehr installiert: die Berichte gehen an %2, den Standarddrucker.</translation>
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
        <translation>P(X = A) gibt keine Grenze, nach der aufgelöst werden kann: fragen Sie nach einem Bereich</translation>
    </message>
</context>
<context>
    <name>VKMSettingsFile</name>
    <message>
        <source>The settings could not be saved in %1: %2. This run&apos;s preferences, calculation mode, sheet, graph view and bar places are lost.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Die Voreinstellungen, der Rechenmodus, das Blatt, die Graphansicht und die Leistenplätze dieses Laufs gehen verloren.</translation>
    </message>
    <message>
        <source>a folder of that name is in its place</source>
        <translation>an seiner Stelle steht ein Ordner dieses Namens</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
</context>
</TS>
