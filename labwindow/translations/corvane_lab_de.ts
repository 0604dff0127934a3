<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>the dog tagged the rabbit</source>
        <translation>der Hund hat den Hasen erwischt</translation>
    </message>
    <message>
        <source>the hungry dog caught the rabbit</source>
        <translation>der hungrige Hund hat den Hasen gefangen</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the rabbit is safe in its hole</source>
        <translation>der Hase ist sicher in seinem Bau</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Ausgang: %1</translation>
    </message>
    <message>
        <source>Outcome: none, the chase is locked in a cycle</source>
        <translation>Ausgang: keiner, die Jagd läuft in einem Zyklus</translation>
    </message>
    <message>
        <source>Outcome: not ended after %1 steps</source>
        <translation>Ausgang: nach %1 Schritten nicht beendet</translation>
    </message>
    <message>
        <source>Outcome: under way</source>
        <translation>Ausgang: noch offen</translation>
    </message>
    <message>
        <source>Distance: %1 px</source>
        <translation>Abstand: %1 px</translation>
    </message>
    <message>
        <source>but the continuous rabbit reaches its hole first, after %1 steps</source>
        <translation>aber der kontinuierliche Hase erreicht seinen Bau zuerst, nach %1 Schritten</translation>
    </message>
    <message>
        <source>Mean dog step: %1 px at speed %2</source>
        <translation>Mittlerer Schritt des Hundes: %1 px bei Tempo %2</translation>
    </message>
    <message>
        <source>Locked in a cycle: from step %1 the dog and the rabbit repeat the same %2 step(s) for ever, so the chase never ends.</source>
        <translation>In einem Zyklus gefangen: ab Schritt %1 wiederholen Hund und Hase für immer dieselben %2 Schritte, die Jagd endet nie.</translation>
    </message>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Nicht genug Speicher für das Bild.</translation>
    </message>
    <message>
        <source>Could not draw the picture.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Corvane set-ups (*.%1)</source>
        <translation>Corvane-Aufstellungen (*.%1)</translation>
    </message>
    <message>
        <source>tagged</source>
        <translation>erwischt</translation>
    </message>
    <message>
        <source>caught by the hungry dog</source>
        <translation>vom hungrigen Hund gefangen</translation>
    </message>
    <message>
        <source>safe in the hole</source>
        <translation>sicher im Bau</translation>
    </message>
    <message>
        <source>never ends</source>
        <translation>endet nie</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>the published limit circle k·R</source>
        <translation>der bekannte Grenzkreis k·R</translation>
    </message>
    <message>
        <source>Closest %1 px at step %2; a hungry dog must come within %3 px</source>
        <translation>Am nächsten %1 px bei Schritt %2; ein hungriger Hund muss bis auf %3 px herankommen</translation>
    </message>
    <message>
        <source>Continuous: the dog settles on the circle of k·R = %1 px, trailing the duck by R√(1−k²) = %2 px</source>
        <translation>Kontinuierlich: der Hund läuft schließlich auf dem Kreis k·R = %1 px, R√(1−k²) = %2 px hinter der Ente</translation>
    </message>
    <message>
        <source>Continuous: within the %1 px tag distance, as the discrete dog, after %2 steps</source>
        <translation>Kontinuierlich: wie der diskrete Hund näher als %1 px (erwischt), nach %2 Schritten</translation>
    </message>
    <message>
        <source>Continuous: not within the %1 px tag distance in %2 steps</source>
        <translation>Kontinuierlich: in %2 Schritten nicht näher als %1 px (nicht erwischt)</translation>
    </message>
    <message>
        <source>other laws&apos; closed forms: %1</source>
        <translation>geschlossene Formeln der anderen Gesetze: %1</translation>
    </message>
    <message>
        <source>Distance between the dog and the rabbit</source>
        <translation>Abstand zwischen Hund und Hase</translation>
    </message>
    <message>
        <source>distance (px)</source>
        <translation>Abstand (px)</translation>
    </message>
    <message>
        <source>hungry ≤ %1 px</source>
        <translation>hungrig ≤ %1 px</translation>
    </message>
    <message>
        <source>tag &lt; %1 px</source>
        <translation>erwischt &lt; %1 px</translation>
    </message>
    <message>
        <source>The dog&apos;s distance from the pond&apos;s centre</source>
        <translation>Abstand des Hundes von der Teichmitte</translation>
    </message>
    <message>
        <source>radius (px)</source>
        <translation>Radius (px)</translation>
    </message>
    <message>
        <source>R = %1 px</source>
        <translation>R = %1 px</translation>
    </message>
    <message>
        <source>kR = %1 px</source>
        <translation>kR = %1 px</translation>
    </message>
    <message>
        <source>the published path: straight run, then spiral</source>
        <translation>der bekannte Weg: gerade Strecke, dann Spirale</translation>
    </message>
    <message>
        <source>the published spirals</source>
        <translation>die bekannten Spiralen</translation>
    </message>
    <message>
        <source>Distance between the pursuer and the boat</source>
        <translation>Abstand zwischen Verfolger und Boot</translation>
    </message>
    <message>
        <source>Distance between the first two mice</source>
        <translation>Abstand zwischen den ersten beiden Mäusen</translation>
    </message>
    <message>
        <source>no closed capture region for this chase</source>
        <translation>für diese Jagd kein geschlossener Fangbereich</translation>
    </message>
    <message>
        <source>the continuous capture region covers the whole field</source>
        <translation>der kontinuierliche Fangbereich deckt das ganze Feld</translation>
    </message>
    <message>
        <source>continuous capture region</source>
        <translation>kontinuierlicher Fangbereich</translation>
    </message>
    <message>
        <source>differs from continuous</source>
        <translation>weicht von kontinuierlich ab</translation>
    </message>
    <message>
        <source>continuous chase</source>
        <translation>kontinuierliche Jagd</translation>
    </message>
    <message>
        <source>continuous dog and rabbit now</source>
        <translation>kontinuierlicher Hund und Hase jetzt</translation>
    </message>
    <message>
        <source>where the boat was seen</source>
        <translation>wo das Boot gesehen wurde</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Continuous (%1): capture after %2 steps</source>
        <translation>Kontinuierlich (%1): Fang nach %2 Schritten</translation>
    </message>
    <message>
        <source>Continuous (%1): the rabbit is safe after %2 steps</source>
        <translation>Kontinuierlich (%1): der Hase ist nach %2 Schritten sicher</translation>
    </message>
    <message>
        <source>Continuous (%1): no capture</source>
        <translation>Kontinuierlich (%1): kein Fang</translation>
    </message>
    <message>
        <source>discrete: %1 after %2 steps</source>
        <translation>diskret: %1 nach %2 Schritten</translation>
    </message>
    <message>
        <source>discrete: no end after %1 steps</source>
        <translation>diskret: kein Ende nach %1 Schritten</translation>
    </message>
    <message>
        <source>continuous capture after %1 steps</source>
        <translation>kontinuierlicher Fang nach %1 Schritten</translation>
    </message>
    <message>
        <source>no continuous capture in closed form</source>
        <translation>kein kontinuierlicher Fang in geschlossener Form</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>the discrete dog settles at radius %1 over the last lap of %2 steps</source>
        <translation>der diskrete Hund läuft auf der letzten Runde von %2 Schritten im Mittel auf Radius %1</translation>
    </message>
    <message>
        <source>the continuous dog at k·R = %1</source>
        <translation>der kontinuierliche Hund auf k·R = %1</translation>
    </message>
    <message>
        <source>the continuous dog (k ≥ 1 catches) within the tag distance after %1 steps</source>
        <translation>der kontinuierliche Hund (k ≥ 1 fängt) nach %1 Schritten näher als der Fangabstand</translation>
    </message>
    <message>
        <source>the continuous dog (k ≥ 1 catches) not within the tag distance</source>
        <translation>der kontinuierliche Hund (k ≥ 1 fängt) kommt nicht näher als der Fangabstand</translation>
    </message>
    <message>
        <source>%1, k = %2, R = %3: %4; %5</source>
        <translation>%1, k = %2, R = %3: %4; %5</translation>
    </message>
    <message>
        <source>the discrete pursuer meets the boat after %1 steps (path %2)</source>
        <translation>der diskrete Verfolger trifft das Boot nach %1 Schritten (Weg %2)</translation>
    </message>
    <message>
        <source>the discrete pursuer has not met the boat after %1 steps (path %2)</source>
        <translation>der diskrete Verfolger hat das Boot nach %1 Schritten nicht getroffen (Weg %2)</translation>
    </message>
    <message>
        <source>%1, k = %2, D = %3, heading %4°: %5; the continuous pursuer comes within the tag distance after %6 steps and meets the boat after %7 steps; the spiral&apos;s worst case is %8 steps</source>
        <translation>%1, k = %2, D = %3, Kurs %4°: %5; der kontinuierliche Verfolger kommt nach %6 Schritten näher als der Fangabstand und trifft das Boot nach %7 Schritten; der ungünstigste Fall der Spirale sind %8 Schritte</translation>
    </message>
    <message>
        <source>the discrete mice meet after %1 steps, path %2</source>
        <translation>die diskreten Mäuse treffen sich nach %1 Schritten, Weg %2</translation>
    </message>
    <message>
        <source>the discrete mice never meet (%1 steps, path %2)</source>
        <translation>die diskreten Mäuse treffen sich nie (%1 Schritte, Weg %2)</translation>
    </message>
    <message>
        <source>%1, n = %2, side %3, speed %4: %5; the continuous mice meet after %6 steps, path %7</source>
        <translation>%1, n = %2, Seite %3, Tempo %4: %5; die kontinuierlichen Mäuse treffen sich nach %6 Schritten, Weg %7</translation>
    </message>
</context>
<context>
    <name>corvane::lab::ChoiceTable</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> px/step</source>
        <translation> px/Schritt</translation>
    </message>
    <message>
        <source>Pure: toward the rabbit</source>
        <translation>Rein: auf den Hasen zu</translation>
    </message>
    <message>
        <source>Intercept: toward the meeting point</source>
        <translation>Abfangen: auf den Treffpunkt zu</translation>
    </message>
    <message>
        <source>Proportional navigation</source>
        <translation>Proportionalnavigation</translation>
    </message>
    <message>
        <source>Lead: a fixed angle ahead</source>
        <translation>Vorhalt: ein fester Winkel voraus</translation>
    </message>
    <message>
        <source>North to the hole</source>
        <translation>Nach Norden zum Bau</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Gerade Linie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Along its path</source>
        <translation>Auf seinem Weg</translation>
    </message>
    <message>
        <source>Flee: straight away</source>
        <translation>Fliehen: geradewegs weg</translation>
    </message>
    <message>
        <source>Escape: the best straight run</source>
        <translation>Entkommen: der beste gerade Lauf</translation>
    </message>
    <message>
        <source>Swerve near the dog</source>
        <translation>Ausweichen, wenn der Hund nahe ist</translation>
    </message>
    <message>
        <source>Truncate (whole pixels, cut)</source>
        <translation>Abschneiden (ganze Pixel)</translation>
    </message>
    <message>
        <source>Round to nearest pixel</source>
        <translation>Auf das nächste Pixel runden</translation>
    </message>
    <message>
        <source>Carry the remainder</source>
        <translation>Rest übertragen</translation>
    </message>
    <message>
        <source>Exact (floating point)</source>
        <translation>Exakt (Gleitkomma)</translation>
    </message>
    <message>
        <source>The designed chase</source>
        <translation>Die entworfene Jagd</translation>
    </message>
    <message>
        <source>Duck in the pond</source>
        <translation>Ente im Teich</translation>
    </message>
    <message>
        <source>Boat in fog</source>
        <translation>Boot im Nebel</translation>
    </message>
    <message>
        <source>Mice in a ring</source>
        <translation>Mäuse im Kreis</translation>
    </message>
    <message>
        <source>Lady in the lake</source>
        <translation>Die Dame im See</translation>
    </message>
    <message>
        <source>Lion and man</source>
        <translation>Löwe und Mensch</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TChoicePanel</name>
    <message>
        <source>H&amp;ungry dog</source>
        <translation>Hun&amp;griger Hund</translation>
    </message>
    <message>
        <source>%1 ms a step (designed)</source>
        <translation>%1 ms je Schritt (entworfen)</translation>
    </message>
    <message>
        <source>%1 ms a step</source>
        <translation>%1 ms je Schritt</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>A classic chase problem; picking one sets every other choice.</source>
        <translation>Ein klassisches Verfolgungsproblem; die Wahl legt alle anderen Einstellungen fest.</translation>
    </message>
    <message>
        <source>Mice</source>
        <translation>Mäuse</translation>
    </message>
    <message>
        <source>How many animals chase each other round the ring, 3 to 12.</source>
        <translation>Wie viele Tiere sich im Kreis jagen, 3 bis 12.</translation>
    </message>
    <message>
        <source>Speed ratio</source>
        <translation>Geschwindigkeitsverhältnis</translation>
    </message>
    <message>
        <source>The chaser&apos;s speed over the chased one&apos;s, k.</source>
        <translation>Das Tempo des Verfolgers geteilt durch das des Verfolgten, k.</translation>
    </message>
    <message>
        <source>Pursuit law</source>
        <translation>Verfolgungsgesetz</translation>
    </message>
    <message>
        <source>How the dog chooses its heading at every step.</source>
        <translation>Wie der Hund bei jedem Schritt seine Richtung wählt.</translation>
    </message>
    <message>
        <source>Navigation constant</source>
        <translation>Navigationskonstante</translation>
    </message>
    <message>
        <source>How many times as far the dog turns as the line of sight turned, N.</source>
        <translation>Um das Wievielfache der Drehung der Sichtlinie sich der Hund dreht, N.</translation>
    </message>
    <message>
        <source>Lead angle</source>
        <translation>Vorhaltewinkel</translation>
    </message>
    <message>
        <source>How far ahead of the line of sight the dog heads, in degrees.</source>
        <translation>Wie weit vor der Sichtlinie der Hund läuft, in Grad.</translation>
    </message>
    <message>
        <source>Rabbit path</source>
        <translation>Weg des Hasen</translation>
    </message>
    <message>
        <source>Where the rabbit runs.</source>
        <translation>Wohin der Hase läuft.</translation>
    </message>
    <message>
        <source>Rabbit heading</source>
        <translation>Richtung des Hasen</translation>
    </message>
    <message>
        <source>The rabbit&apos;s compass heading: 0 is north, 90 east.</source>
        <translation>Der Kompasskurs des Hasen: 0 ist Norden, 90 Osten.</translation>
    </message>
    <message>
        <source>Circle radius</source>
        <translation>Kreisradius</translation>
    </message>
    <message>
        <source>The radius of the rabbit&apos;s circle, in pixels.</source>
        <translation>Der Radius des Kreises des Hasen, in Pixeln.</translation>
    </message>
    <message>
        <source>Step rounding</source>
        <translation>Rundung der Schritte</translation>
    </message>
    <message>
        <source>How each step is brought to whole pixels.</source>
        <translation>Wie jeder Schritt auf ganze Pixel gebracht wird.</translation>
    </message>
    <message>
        <source>Rabbit speed</source>
        <translation>Tempo des Hasen</translation>
    </message>
    <message>
        <source>Pixels a step: the arrows go from 0 to 10, any whole number may be typed.</source>
        <translation>Pixel je Schritt: die Pfeile gehen von 0 bis 10, jede ganze Zahl kann eingegeben werden.</translation>
    </message>
    <message>
        <source>Dog speed</source>
        <translation>Tempo des Hundes</translation>
    </message>
    <message>
        <source>Hungry dog</source>
        <translation>Hungriger Hund</translation>
    </message>
    <message>
        <source>A hungry dog must come closer to catch the rabbit.</source>
        <translation>Ein hungriger Hund muss näher kommen, um den Hasen zu fangen.</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>How long each step shows while the chase plays.</source>
        <translation>Wie lange jeder Schritt beim Abspielen zu sehen ist.</translation>
    </message>
    <message>
        <source>S&amp;cenario:</source>
        <translation>S&amp;zenario:</translation>
    </message>
    <message>
        <source>&amp;Mice:</source>
        <translation>&amp;Mäuse:</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Pursuit &amp;law:</source>
        <translation>Verfo&amp;lgungsgesetz:</translation>
    </message>
    <message>
        <source>&amp;N:</source>
        <translation>&amp;N:</translation>
    </message>
    <message>
        <source>Lead &amp;angle:</source>
        <translation>Vorhalte&amp;winkel:</translation>
    </message>
    <message>
        <source>&amp;Dog speed:</source>
        <translation>Temp&amp;o des Hundes:</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>Headin&amp;g:</source>
        <translation>&amp;Richtung:</translation>
    </message>
    <message>
        <source>Rad&amp;ius:</source>
        <translation>Rad&amp;ius:</translation>
    </message>
    <message>
        <source>Ra&amp;bbit speed:</source>
        <translation>T&amp;empo des Hasen:</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>R&amp;ounding:</source>
        <translation>R&amp;undung:</translation>
    </message>
    <message>
        <source>Pac&amp;e:</source>
        <translation>Ta&amp;kt:</translation>
    </message>
    <message>
        <source>designed rule</source>
        <translation>entworfene Regel</translation>
    </message>
    <message>
        <source>%1 ms a step (half pace)</source>
        <translation>%1 ms je Schritt (halber Takt)</translation>
    </message>
    <message>
        <source>%1 ms a step (quarter pace)</source>
        <translation>%1 ms je Schritt (Vierteltakt)</translation>
    </message>
    <message>
        <source>Capture distance</source>
        <translation>Fangabstand</translation>
    </message>
    <message>
        <source>How near the hungry dog must come to catch the rabbit, in pixels; the designed rule is half the dog&apos;s speed less the rabbit&apos;s, in whole pixels.</source>
        <translation>Wie nahe der hungrige Hund kommen muss, um den Hasen zu fangen, in Pixeln; die entworfene Regel ist die Hälfte von Tempo des Hundes minus Tempo des Hasen, in ganzen Pixeln.</translation>
    </message>
    <message>
        <source>Speed ratio &amp;k:</source>
        <translation>&amp;Verhältnis k:</translation>
    </message>
    <message>
        <source>Catch &amp;within:</source>
        <translation>&amp;Fangabstand:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TDistanceChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>discrete</source>
        <translation>diskret</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>kontinuierlich</translation>
    </message>
    <message>
        <source>step shown</source>
        <translation>gezeigter Schritt</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Could not draw the chart.</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TFieldView</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>The chase field. Dog at %1, rabbit at %2, hole at %3. Selected: the %4; arrow keys move it, Tab selects the next piece.</source>
        <translation>Das Jagdfeld. Hund bei %1, Hase bei %2, Bau bei %3. Ausgewählt: %4; die Pfeiltasten bewegen es, Tab wählt das nächste Stück.</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::THandbook</name>
    <message>
        <source>Corvane Lab Handbook</source>
        <translation>Handbuch zu Corvane Lab</translation>
    </message>
    <message>
        <source>Handbook page</source>
        <translation>Seite des Handbuchs</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TLabWindow</name>
    <message>
        <source>Corvane Lab</source>
        <translation>Corvane Lab</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>Play or pause the chase</source>
        <translation>Die Jagd abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Step &amp;forward</source>
        <translation>Schritt &amp;vor</translation>
    </message>
    <message>
        <source>One step forward</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>One step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>To the &amp;start</source>
        <translation>Zum A&amp;nfang</translation>
    </message>
    <message>
        <source>Back to the start of the chase</source>
        <translation>Zurück zum Anfang der Jagd</translation>
    </message>
    <message>
        <source>To the &amp;end</source>
        <translation>Zum En&amp;de</translation>
    </message>
    <message>
        <source>On to the end of the chase</source>
        <translation>Weiter zum Ende der Jagd</translation>
    </message>
    <message>
        <source>&amp;Continuous curve</source>
        <translation>&amp;Kontinuierliche Kurve</translation>
    </message>
    <message>
        <source>The continuous chase as a thin curve, with a ring at the same time</source>
        <translation>Die kontinuierliche Jagd als dünne Kurve, mit einem Ring zur selben Zeit</translation>
    </message>
    <message>
        <source>Capture &amp;region</source>
        <translation>Fang&amp;bereich</translation>
    </message>
    <message>
        <source>The starts from which a continuous dog catches the rabbit in time</source>
        <translation>Die Starts, von denen ein kontinuierlicher Hund den Hasen rechtzeitig fängt</translation>
    </message>
    <message>
        <source>Outcome &amp;map</source>
        <translation>&amp;Ergebniskarte</translation>
    </message>
    <message>
        <source>The outcome from every dog start, computed in the background</source>
        <translation>Der Ausgang von jedem Start des Hundes, im Hintergrund berechnet</translation>
    </message>
    <message>
        <source>&amp;Disagreeing cells</source>
        <translation>&amp;Abweichende Zellen</translation>
    </message>
    <message>
        <source>The starts where the discrete and continuous chases end differently</source>
        <translation>Die Starts, an denen die diskrete und die kontinuierliche Jagd verschieden enden</translation>
    </message>
    <message>
        <source>E&amp;xact set-up</source>
        <translation>E&amp;xakte Aufstellung</translation>
    </message>
    <message>
        <source>Type the pieces&apos; corners, the circle&apos;s centre, the boat&apos;s course and the mice&apos;s side as numbers</source>
        <translation>Die Ecken der Stücke, die Kreismitte, den Kurs des Boots und die Seite der Mäuse als Zahlen eingeben</translation>
    </message>
    <message>
        <source>Export view as &amp;PNG...</source>
        <translation>Ansicht als &amp;PNG exportieren...</translation>
    </message>
    <message>
        <source>Save the field as a picture</source>
        <translation>Das Feld als Bild speichern</translation>
    </message>
    <message>
        <source>Export view as &amp;SVG...</source>
        <translation>Ansicht als &amp;SVG exportieren...</translation>
    </message>
    <message>
        <source>Save the field as a vector drawing</source>
        <translation>Das Feld als Vektorzeichnung speichern</translation>
    </message>
    <message>
        <source>Export chase as &amp;CSV...</source>
        <translation>Jagd als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Save every step of the chase as a table</source>
        <translation>Jeden Schritt der Jagd als Tabelle speichern</translation>
    </message>
    <message>
        <source>Export &amp;map as PNG...</source>
        <translation>&amp;Karte als PNG exportieren...</translation>
    </message>
    <message>
        <source>Save the outcome map as a picture</source>
        <translation>Die Ergebniskarte als Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>Aufstellung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a set-up file: every choice and every position</source>
        <translation>Eine Aufstellungsdatei öffnen: jede Wahl und jede Position</translation>
    </message>
    <message>
        <source>Save set-up &amp;as...</source>
        <translation>Aufstellung speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save every choice and every position as a set-up file</source>
        <translation>Jede Wahl und jede Position als Aufstellungsdatei speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Corvane Lab</source>
        <translation>Corvane Lab beenden</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Lessons and how the Lab works</source>
        <translation>Lektionen und wie das Lab arbeitet</translation>
    </message>
    <message>
        <source>&amp;About Corvane Lab</source>
        <translation>Ü&amp;ber Corvane Lab</translation>
    </message>
    <message>
        <source>Version and licence</source>
        <translation>Version und Lizenz</translation>
    </message>
    <message>
        <source>Export view as PNG</source>
        <translation>Ansicht als PNG exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Export view as SVG</source>
        <translation>Ansicht als SVG exportieren</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Export chase as CSV</source>
        <translation>Jagd als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Export map as PNG</source>
        <translation>Karte als PNG exportieren</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Aufstellung öffnen</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Aufstellung speichern</translation>
    </message>
    <message>
        <source>Corvane set-ups (*.corvane)</source>
        <translation>Corvane-Aufstellungen (*.corvane)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Scenarios</source>
        <translation>&amp;Szenarien</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Chase</source>
        <translation>Jagd</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>The chase&apos;s steps: drag or use the arrow keys to go back and forth through time.</source>
        <translation>Die Schritte der Jagd: ziehen oder die Pfeiltasten benutzen, um in der Zeit vor und zurück zu gehen.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Exact set-up</source>
        <translation>Exakte Aufstellung</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Map progress</source>
        <translation>Fortschritt der Karte</translation>
    </message>
    <message>
        <source>How much of the outcome map is computed</source>
        <translation>Wie viel der Ergebniskarte berechnet ist</translation>
    </message>
    <message>
        <source>Map %p%</source>
        <translation>Karte %p%</translation>
    </message>
    <message>
        <source>Map: not enough memory to make it</source>
        <translation>Karte: nicht genug Speicher</translation>
    </message>
    <message>
        <source>Map: %1 of %2 starts end differently in the continuous chase</source>
        <translation>Karte: %1 von %2 Starts enden in der kontinuierlichen Jagd anders</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Cannot open the set-up</source>
        <translation>Die Aufstellung kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 was not opened:
%2
The chase shown is unchanged.</source>
        <translation>%1 wurde nicht geöffnet:
%2
Die gezeigte Jagd bleibt unverändert.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>%1 konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The map is still being computed.</source>
        <translation>Die Karte wird noch berechnet.</translation>
    </message>
    <message>
        <source>There is no map: turn on the outcome map in the View menu.</source>
        <translation>Es gibt keine Karte: die Ergebniskarte im Menü Ansicht einschalten.</translation>
    </message>
    <message>
        <source>About Corvane Lab</source>
        <translation>Über Corvane Lab</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Corvane Lab %1&lt;/h3&gt;&lt;p&gt;Every chase the lab knows, step by step beside its continuous answer.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Corvane developers&lt;/p&gt;&lt;p&gt;Licence: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Corvane Lab %1&lt;/h3&gt;&lt;p&gt;Jede Jagd, die das Lab kennt, Schritt für Schritt neben ihrer kontinuierlichen Lösung.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Corvane developers&lt;/p&gt;&lt;p&gt;Lizenz: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Show the field larger</source>
        <translation>Das Feld größer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Verk&amp;leinern</translation>
    </message>
    <message>
        <source>Show more of the field</source>
        <translation>Mehr vom Feld zeigen</translation>
    </message>
    <message>
        <source>Fi&amp;t the chase</source>
        <translation>&amp;Jagd einpassen</translation>
    </message>
    <message>
        <source>Show the whole field and all of the chase</source>
        <translation>Das ganze Feld und die ganze Jagd zeigen</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>D&amp;iagramm</translation>
    </message>
    <message>
        <source>The distance against the step beside the field</source>
        <translation>Der Abstand über den Schritten neben dem Feld</translation>
    </message>
    <message>
        <source>Export c&amp;hart as PNG...</source>
        <translation>D&amp;iagramm als PNG exportieren...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Das Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>Export chart as S&amp;VG...</source>
        <translation>Diagramm als S&amp;VG exportieren...</translation>
    </message>
    <message>
        <source>Save the chart as a vector drawing</source>
        <translation>Das Diagramm als Vektorzeichnung speichern</translation>
    </message>
    <message>
        <source>Export chart &amp;data as CSV...</source>
        <translation>Diagramm&amp;daten als CSV exportieren...</translation>
    </message>
    <message>
        <source>Save the chart&apos;s figures as a table</source>
        <translation>Die Werte des Diagramms als Tabelle speichern</translation>
    </message>
    <message>
        <source>Export chart as PNG</source>
        <translation>Diagramm als PNG exportieren</translation>
    </message>
    <message>
        <source>Export chart as SVG</source>
        <translation>Diagramm als SVG exportieren</translation>
    </message>
    <message>
        <source>Export chart as CSV</source>
        <translation>Diagramm als CSV exportieren</translation>
    </message>
    <message>
        <source>Field and chart</source>
        <translation>Feld und Diagramm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Width of the field and the chart</source>
        <translation>Breite von Feld und Diagramm</translation>
    </message>
    <message>
        <source>Go to step</source>
        <translation>Gehe zu Schritt</translation>
    </message>
    <message>
        <source>Type a step and press Enter to show it</source>
        <translation>Einen Schritt eingeben und Enter drücken, um ihn zu zeigen</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right</source>
        <translation>Links langsamer, rechts schneller</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Takt:</translation>
    </message>
    <message>
        <source>Scroll the choices</source>
        <translation>Durch die Einstellungen blättern</translation>
    </message>
    <message>
        <source>%1 ms a step</source>
        <translation>%1 ms je Schritt</translation>
    </message>
    <message>
        <source>It lists several dogs or rabbits, which the Lab does not show; run it with corvane-chase --setup.</source>
        <translation>Sie nennt mehrere Hunde oder Hasen, die das Lab nicht zeigt; mit corvane-chase --setup ausführen.</translation>
    </message>
    <message>
        <source>This scenario has no outcome map.</source>
        <translation>Dieses Szenario hat keine Ergebniskarte.</translation>
    </message>
    <message>
        <source>Corvane Lab: %1</source>
        <translation>Corvane Lab: %1</translation>
    </message>
    <message>
        <source>law %1, path %2, rounding %3</source>
        <translation>Gesetz %1, Weg %2, Rundung %3</translation>
    </message>
    <message>
        <source>rabbit %1, dog %2 px a step</source>
        <translation>Hase %1, Hund %2 px je Schritt</translation>
    </message>
    <message>
        <source>, hungry, catching within %1 px</source>
        <translation>, hungrig, fängt bei höchstens %1 px</translation>
    </message>
    <message>
        <source>, hungry</source>
        <translation>, hungrig</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source> · the outcome map of dog starts %1 px apart</source>
        <translation> · die Ergebniskarte der Hundestarts im Abstand von %1 px</translation>
    </message>
    <message>
        <source>Input note</source>
        <translation>Hinweis zur Eingabe</translation>
    </message>
    <message>
        <source>The pond&apos;s dog runs whole pixels a step: k = %1 runs as %2/%3 = %4</source>
        <translation>Der Hund am Teich läuft ganze Pixel je Schritt: k = %1 läuft als %2/%3 = %4</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TNumberField</name>
    <message>
        <source>; it takes a whole number </source>
        <translation>; es braucht eine ganze Zahl </translation>
    </message>
    <message>
        <source>; it takes a number </source>
        <translation>; es braucht eine Zahl </translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more figures than the field keeps</source>
        <translation>&apos;%1&apos; hat mehr Ziffern, als das Feld fasst</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TPlacePanel</name>
    <message>
        <source>Exact set-up</source>
        <translation>Exakte Aufstellung</translation>
    </message>
    <message>
        <source>Dog left</source>
        <translation>Hund links</translation>
    </message>
    <message>
        <source>Dog top</source>
        <translation>Hund oben</translation>
    </message>
    <message>
        <source>Rabbit left</source>
        <translation>Hase links</translation>
    </message>
    <message>
        <source>Rabbit top</source>
        <translation>Hase oben</translation>
    </message>
    <message>
        <source>Hole left</source>
        <translation>Bau links</translation>
    </message>
    <message>
        <source>Hole top</source>
        <translation>Bau oben</translation>
    </message>
    <message>
        <source>Own circle centre</source>
        <translation>Eigene Kreismitte</translation>
    </message>
    <message>
        <source>Off: the circle&apos;s centre is its radius due west of the rabbit&apos;s start.</source>
        <translation>Aus: die Kreismitte liegt einen Radius westlich vom Start des Hasen.</translation>
    </message>
    <message>
        <source>Circle centre x</source>
        <translation>Kreismitte x</translation>
    </message>
    <message>
        <source>The circle&apos;s centre, pixels from the left.</source>
        <translation>Die Kreismitte, Pixel von links.</translation>
    </message>
    <message>
        <source>Circle centre y</source>
        <translation>Kreismitte y</translation>
    </message>
    <message>
        <source>The circle&apos;s centre, pixels from the top.</source>
        <translation>Die Kreismitte, Pixel von oben.</translation>
    </message>
    <message>
        <source>seeded</source>
        <translation>gewürfelt</translation>
    </message>
    <message>
        <source>Boat course</source>
        <translation>Kurs des Boots</translation>
    </message>
    <message>
        <source>The fog boat&apos;s hidden compass course; at the bottom of the range, the course its seed draws.</source>
        <translation>Der verborgene Kompasskurs des Boots im Nebel; am unteren Ende des Bereichs der Kurs, den sein Startwert zieht.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Mice side</source>
        <translation>Seite der Mäuse</translation>
    </message>
    <message>
        <source>The side of the mice&apos;s polygon; at 0, the polygon on the default circle.</source>
        <translation>Die Seite des Vielecks der Mäuse; bei 0 das Vieleck auf dem vorgegebenen Kreis.</translation>
    </message>
    <message>
        <source>Dog a&amp;t:</source>
        <translation>Hund &amp;bei:</translation>
    </message>
    <message>
        <source>Rabbit at:</source>
        <translation>Hase bei:</translation>
    </message>
    <message>
        <source>Hole at:</source>
        <translation>Bau bei:</translation>
    </message>
    <message>
        <source>Boat course:</source>
        <translation>Kurs des Boots:</translation>
    </message>
    <message>
        <source>Mice side:</source>
        <translation>Seite der Mäuse:</translation>
    </message>
    <message>
        <source>Own cent&amp;re:</source>
        <translation>Eigenes Zen&amp;trum:</translation>
    </message>
</context>
</TS>
