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
        <source>no Apollonius circle: the rabbit does not run</source>
        <translation>kein Apollonios-Kreis: der Hase läuft nicht</translation>
    </message>
    <message>
        <source>no Apollonius circle: the rabbit is as fast as the dog or faster, and reaches every point first</source>
        <translation>kein Apollonios-Kreis: der Hase ist so schnell wie der Hund oder schneller und erreicht jeden Punkt zuerst</translation>
    </message>
    <message>
        <source>no Apollonius circle: the dog stands on the rabbit</source>
        <translation>kein Apollonios-Kreis: der Hund steht auf dem Hasen</translation>
    </message>
    <message>
        <source>no Apollonius circle for this chase</source>
        <translation>für diese Jagd kein Apollonios-Kreis</translation>
    </message>
    <message>
        <source>Apollonius circle: the rabbit gets there first</source>
        <translation>Apollonios-Kreis: hier ist der Hase zuerst</translation>
    </message>
    <message>
        <source>the rabbit flees straight away from the dog</source>
        <translation>der Hase flieht geradewegs vom Hund weg</translation>
    </message>
    <message>
        <source>the rabbit holds the best straight escape</source>
        <translation>der Hase hält den besten geraden Fluchtweg</translation>
    </message>
    <message>
        <source>the rabbit runs for the hole and swerves within %1 px of the dog</source>
        <translation>der Hase läuft zum Bau und weicht aus, sobald der Hund näher als %1 px ist</translation>
    </message>
    <message>
        <source>Outcome: not run: %1</source>
        <translation>Ausgang: nicht gelaufen: %1</translation>
    </message>
    <message>
        <source>Continuous: %1 after %2 steps</source>
        <translation>Kontinuierlich: %1 nach %2 Schritten</translation>
    </message>
    <message>
        <source>closed form: %1 after %2 steps</source>
        <translation>geschlossene Formel: %1 nach %2 Schritten</translation>
    </message>
    <message>
        <source>safe</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>caught</source>
        <translation>erwischt</translation>
    </message>
    <message>
        <source>Apollonius circle at the start: centre %1,%2, radius %3 px; heading %4°</source>
        <translation>Apollonios-Kreis am Start: Mittelpunkt %1,%2, Radius %3 px; Richtung %4°</translation>
    </message>
    <message>
        <source>tag ≤ %1 px</source>
        <translation>erwischt ≤ %1 px</translation>
    </message>
    <message>
        <source>not ended after %1 steps</source>
        <translation>nach %1 Schritten nicht beendet</translation>
    </message>
    <message>
        <source>still running</source>
        <translation>läuft noch</translation>
    </message>
    <message>
        <source>a rabbit that flees is chased by a dog that is not hungry</source>
        <translation>einen fliehenden Hasen jagt ein Hund, der nicht hungrig ist</translation>
    </message>
    <message>
        <source>a rabbit cannot flee a dog under pronav: pick another law</source>
        <translation>vor einem Hund mit Proportionalnavigation kann der Hase nicht fliehen: ein anderes Gesetz wählen</translation>
    </message>
    <message>
        <source>the best straight escape needs the rabbit running, slower than the dog</source>
        <translation>der beste gerade Fluchtweg braucht einen laufenden Hasen, langsamer als der Hund</translation>
    </message>
    <message>
        <source>the %1 is out of its range</source>
        <translation>%1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>A chase of several dogs and rabbits has no capture region.</source>
        <translation>Eine Jagd mehrerer Hunde und Hasen hat keinen Fangbereich.</translation>
    </message>
    <message>
        <source>The Lab maps one dog and one rabbit; the map of several is the runner&apos;s (corvane-chase --map with --dogs and --rabbits).</source>
        <translation>Das Lab kartiert einen Hund und einen Hasen; die Karte mehrerer zeichnet das Befehlszeilenprogramm (corvane-chase --map mit --dogs und --rabbits).</translation>
    </message>
    <message>
        <source>The Apollonius circle is drawn for one dog and one rabbit.</source>
        <translation>Der Apollonios-Kreis wird für einen Hund und einen Hasen gezeichnet.</translation>
    </message>
    <message>
        <source>The capture region is for a rabbit on a path, not one that flees.</source>
        <translation>Der Fangbereich gilt für einen Hasen auf einem Weg, nicht für einen fliehenden.</translation>
    </message>
    <message>
        <source>The outcome map is made for a rabbit on a path; a rabbit that flees is run from one start, as corvane-chase --strategy runs it.</source>
        <translation>Die Ergebniskarte gilt für einen Hasen auf einem Weg; ein fliehender Hase läuft von einem Start aus, wie corvane-chase --strategy ihn laufen lässt.</translation>
    </message>
    <message>
        <source>Outcome: every rabbit is out</source>
        <translation>Ausgang: kein Hase läuft mehr</translation>
    </message>
    <message>
        <source>dog %1: caught %2</source>
        <translation>Hund %1: %2 erwischt</translation>
    </message>
    <message>
        <source>Distance between rabbit 1 and the nearest dog</source>
        <translation>Abstand zwischen Hase 1 und dem nächsten Hund</translation>
    </message>
    <message>
        <source>rabbit %1: running</source>
        <translation>Hase %1: läuft</translation>
    </message>
    <message>
        <source>rabbit %1: tagged by dog %2 at step %3</source>
        <translation>Hase %1: von Hund %2 bei Schritt %3 erwischt</translation>
    </message>
    <message>
        <source>rabbit %1: caught by the hungry dog %2 at step %3</source>
        <translation>Hase %1: vom hungrigen Hund %2 bei Schritt %3 gefangen</translation>
    </message>
    <message>
        <source>rabbit %1: safe in the hole at step %2</source>
        <translation>Hase %1: bei Schritt %2 sicher im Bau</translation>
    </message>
    <message>
        <source>rabbit %1: out at step %2</source>
        <translation>Hase %1: bei Schritt %2 draußen</translation>
    </message>
    <message>
        <source>the lake&apos;s bank, radius R</source>
        <translation>das Ufer des Sees, Radius R</translation>
    </message>
    <message>
        <source>the circle of radius R/k</source>
        <translation>der Kreis vom Radius R/k</translation>
    </message>
    <message>
        <source>her optimal plan: out, round, the tangent dash</source>
        <translation>ihr bester Plan: hinaus, herum, der Spurt entlang der Tangente</translation>
    </message>
    <message>
        <source>the naive plan: the radial dash</source>
        <translation>der naive Plan: der Spurt entlang des Radius</translation>
    </message>
    <message>
        <source>Outcome: under way, she dashes for the bank</source>
        <translation>Ausgang: im Gange, sie spurtet zum Ufer</translation>
    </message>
    <message>
        <source>Outcome: under way, she circles until he is across</source>
        <translation>Ausgang: im Gange, sie kreist, bis er gegenüber ist</translation>
    </message>
    <message>
        <source>Outcome: under way, she swims out to her circle</source>
        <translation>Ausgang: im Gange, sie schwimmt hinaus zu ihrem Kreis</translation>
    </message>
    <message>
        <source>Gap round the bank: %1 px of πR = %2</source>
        <translation>Abstand um das Ufer: %1 px von πR = %2</translation>
    </message>
    <message>
        <source>Continuous tangent dash: she %1, margin %2 steps; she escapes iff k &lt; %3, landing at B = %4 rad past her start (cos B = 1/k; B = %5 rad at the threshold)</source>
        <translation>Kontinuierlicher Spurt entlang der Tangente: sie %1, Vorsprung %2 Schritte; sie entkommt genau dann, wenn k &lt; %3, und landet B = %4 rad hinter ihrem Start (cos B = 1/k; B = %5 rad an der Schwelle)</translation>
    </message>
    <message>
        <source>Radial dash: discrete %1; continuous %2, margin %3 steps; escapes iff k &lt; π + 1 = %4</source>
        <translation>Spurt entlang des Radius: diskret %1; kontinuierlich %2, Vorsprung %3 Schritte; entkommt genau dann, wenn k &lt; π + 1 = %4</translation>
    </message>
    <message>
        <source>The pursuer&apos;s way round the bank to her nearest bank point</source>
        <translation>Der Weg des Verfolgers um das Ufer zu ihrem nächsten Uferpunkt</translation>
    </message>
    <message>
        <source>gap along the bank (px)</source>
        <translation>Abstand entlang des Ufers (px)</translation>
    </message>
    <message>
        <source>across: πR</source>
        <translation>gegenüber: πR</translation>
    </message>
    <message>
        <source>she is still swimming after %1 steps</source>
        <translation>sie schwimmt nach %1 Schritten noch</translation>
    </message>
    <message>
        <source>she escapes after %1 steps, %2 steps before him</source>
        <translation>sie entkommt nach %1 Schritten, %2 Schritte vor ihm</translation>
    </message>
    <message>
        <source>caught: he is at her landing point %1 steps before her</source>
        <translation>gefangen: er ist %1 Schritte vor ihr an ihrem Landepunkt</translation>
    </message>
    <message>
        <source>escapes</source>
        <translation>entkommt</translation>
    </message>
    <message>
        <source>is caught</source>
        <translation>wird gefangen</translation>
    </message>
    <message>
        <source>the arena&apos;s wall, radius R</source>
        <translation>die Wand der Arena, Radius R</translation>
    </message>
    <message>
        <source>the man&apos;s run along the wall</source>
        <translation>der Lauf des Menschen an der Wand entlang</translation>
    </message>
    <message>
        <source>the man&apos;s run on Besicovitch&apos;s path</source>
        <translation>der Lauf des Menschen auf Besicovitchs Weg</translation>
    </message>
    <message>
        <source>the radius lion&apos;s run</source>
        <translation>der Lauf des Radius-Löwen</translation>
    </message>
    <message>
        <source>the second lion&apos;s run, straight at him</source>
        <translation>der Lauf des zweiten Löwen, geradewegs auf ihn zu</translation>
    </message>
    <message>
        <source>where each leg c/i begins (%1 so far)</source>
        <translation>wo jedes Teilstück c/i beginnt (bisher %1)</translation>
    </message>
    <message>
        <source>Outcome: the lion catches the man at step %1, in an arena of radius %2 px</source>
        <translation>Ausgang: der Löwe fängt den Menschen bei Schritt %1, in einer Arena vom Radius %2 px</translation>
    </message>
    <message>
        <source>Outcome: the man is free after %1 steps</source>
        <translation>Ausgang: der Mensch ist nach %1 Schritten frei</translation>
    </message>
    <message>
        <source>Nearest lion: %1 px</source>
        <translation>Nächster Löwe: %1 px</translation>
    </message>
    <message>
        <source>Leg %1, of length c/%1 = %2 px (c = %3 px)</source>
        <translation>Teilstück %1, der Länge c/%1 = %2 px (c = %3 px)</translation>
    </message>
    <message>
        <source>Continuous: the radius lion catches him after πR/2 = %1 steps</source>
        <translation>Kontinuierlich: der Radius-Löwe fängt ihn nach πR/2 = %1 Schritten</translation>
    </message>
    <message>
        <source>Continuous: Besicovitch&apos;s path escapes one lion; against two it gives no bound</source>
        <translation>Kontinuierlich: Besicovitchs Weg entkommt einem Löwen; gegen zwei gibt er keine Schranke</translation>
    </message>
    <message>
        <source>Continuous: never caught; in %1 steps (%2 legs) no lion comes within %3 px of him, and he stays within %4 px of the centre</source>
        <translation>Kontinuierlich: nie gefangen; in %1 Schritten (%2 Teilstücke) kommt ihm kein Löwe näher als %3 px, und er bleibt innerhalb von %4 px um die Mitte</translation>
    </message>
    <message>
        <source>Distance from the man to the nearest lion</source>
        <translation>Abstand vom Menschen zum nächsten Löwen</translation>
    </message>
    <message>
        <source>a move: caught within it</source>
        <translation>ein Zug: darin gefangen</translation>
    </message>
    <message>
        <source>the radius the lion keeps to</source>
        <translation>der Radius, auf dem der Löwe bleibt</translation>
    </message>
    <message>
        <source>where the discrete dash lands</source>
        <translation>wo der diskrete Spurt landet</translation>
    </message>
    <message>
        <source>the continuous landing, angle B past the dash&apos;s start</source>
        <translation>die kontinuierliche Landung, Winkel B hinter dem Start des Spurts</translation>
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
    <message>
        <source>Rabbit strategy</source>
        <translation>Strategie des Hasen</translation>
    </message>
    <message>
        <source>Along its path, or reacting to the dog: fleeing, the best straight escape, or a run for the hole that swerves.</source>
        <translation>Auf seinem Weg, oder auf den Hund reagierend: fliehen, der beste gerade Fluchtweg, oder ein Lauf zum Bau, der ausweicht.</translation>
    </message>
    <message>
        <source>Swerve distance</source>
        <translation>Ausweichabstand</translation>
    </message>
    <message>
        <source>How near the dog comes, in pixels, before the swerving rabbit turns aside.</source>
        <translation>Wie nahe der Hund kommt, in Pixeln, bevor der ausweichende Hase abbiegt.</translation>
    </message>
    <message>
        <source>Strateg&amp;y:</source>
        <translation>Flu&amp;chtstrategie:</translation>
    </message>
    <message>
        <source>Swerve &amp;zone:</source>
        <translation>Ausweichzone:</translation>
    </message>
    <message>
        <source>The rabbit runs by its strategy, not along a path.</source>
        <translation>Der Hase läuft nach seiner Strategie, nicht auf einem Weg.</translation>
    </message>
    <message>
        <source>The set-up file lists these animals: the readout names each one.</source>
        <translation>Die Aufstellungsdatei führt diese Tiere auf: die Anzeige nennt jedes.</translation>
    </message>
    <message>
        <source>A dog that chases a fleeing rabbit is not hungry.</source>
        <translation>Ein Hund, der einen fliehenden Hasen jagt, ist nicht hungrig.</translation>
    </message>
    <message>
        <source>The rabbits of a set-up with several animals run their paths.</source>
        <translation>Die Hasen einer Aufstellung mit mehreren Tieren laufen ihre Wege.</translation>
    </message>
    <message>
        <source>on Besicovitch&apos;s path</source>
        <translation>auf Besicovitchs Weg</translation>
    </message>
    <message>
        <source>along the wall</source>
        <translation>an der Wand entlang</translation>
    </message>
    <message>
        <source>Lions</source>
        <translation>Löwen</translation>
    </message>
    <message>
        <source>How many lions chase the man, 1 or 2.</source>
        <translation>Wie viele Löwen den Menschen jagen, 1 oder 2.</translation>
    </message>
    <message>
        <source>Man&apos;s run</source>
        <translation>Lauf des Menschen</translation>
    </message>
    <message>
        <source>How the man runs: legs at right angles to the lion, or along the wall.</source>
        <translation>Wie der Mensch läuft: Teilstücke rechtwinklig zum Löwen, oder an der Wand entlang.</translation>
    </message>
    <message>
        <source>How many lions:</source>
        <translation>Wie viele Löwen &amp;jagen:</translation>
    </message>
    <message>
        <source>Man runs:</source>
        <translation>Der Mensch läuft:</translation>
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
    <name>corvane::labwindow::TGameBoard</name>
    <message>
        <source>Game board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TGamesWindow</name>
    <message>
        <source>Corvane Lab: games solved exactly</source>
        <translation>Corvane Lab: exakt gelöste Spiele</translation>
    </message>
    <message>
        <source>No thread could be started for the solve.</source>
        <translation>Für die Lösung konnte kein Thread gestartet werden.</translation>
    </message>
    <message>
        <source>Cops and robber</source>
        <translation>Polizisten und Räuber</translation>
    </message>
    <message>
        <source>Homicidal chauffeur</source>
        <translation>Der mörderische Chauffeur</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Grid width</source>
        <translation>Breite des Gitters</translation>
    </message>
    <message>
        <source>Grid height</source>
        <translation>Höhe des Gitters</translation>
    </message>
    <message>
        <source>Cops</source>
        <translation>Polizisten</translation>
    </message>
    <message>
        <source>Window reach</source>
        <translation>Reichweite des Fensters</translation>
    </message>
    <message>
        <source>Capture radius</source>
        <translation>Fangradius</translation>
    </message>
    <message>
        <source>A click places</source>
        <translation>Ein Klick setzt</translation>
    </message>
    <message>
        <source>Place the cops to &amp;win</source>
        <translation>&amp;Die Polizisten zum Sieg aufstellen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Absp&amp;ielen</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>R&amp;estart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>&amp;Cancel the solve</source>
        <translation>Lösung abbre&amp;chen</translation>
    </message>
    <message>
        <source>The solve was cancelled; change the game to solve again.</source>
        <translation>Die Lösung wurde abgebrochen; ändern Sie das Spiel, um neu zu lösen.</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>C&amp;ops:</source>
        <translation>&amp;Polizisten:</translation>
    </message>
    <message>
        <source>&amp;Reach:</source>
        <translation>&amp;Reichweite:</translation>
    </message>
    <message>
        <source>Capture r&amp;adius:</source>
        <translation>F&amp;angradius:</translation>
    </message>
    <message>
        <source>A c&amp;lick places:</source>
        <translation>Ein &amp;Klick setzt:</translation>
    </message>
    <message>
        <source>Not solved: %1.</source>
        <translation>Nicht gelöst: %1.</translation>
    </message>
    <message>
        <source>Solving every position of the game…</source>
        <translation>Jede Stellung des Spiels wird gelöst …</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>The robber is caught after 1 turn.</source>
        <translation>Der Räuber ist nach 1 Zug gefangen.</translation>
    </message>
    <message>
        <source>The robber is caught after %1 turns.</source>
        <translation>Der Räuber ist nach %1 Zügen gefangen.</translation>
    </message>
    <message>
        <source>The car catches the pedestrian after 1 turn.</source>
        <translation>Das Auto fängt den Fußgänger nach 1 Zug.</translation>
    </message>
    <message>
        <source>The car catches the pedestrian after %1 turns.</source>
        <translation>Das Auto fängt den Fußgänger nach %1 Zügen.</translation>
    </message>
    <message>
        <source>The pedestrian has left the window: the car has lost.</source>
        <translation>Der Fußgänger hat das Fenster verlassen: Das Auto hat verloren.</translation>
    </message>
    <message>
        <source>The robber escapes for ever.</source>
        <translation>Der Räuber entkommt für immer.</translation>
    </message>
    <message>
        <source>The pedestrian escapes for ever.</source>
        <translation>Der Fußgänger entkommt für immer.</translation>
    </message>
    <message>
        <source>The cops win in 1 turn.</source>
        <translation>Die Polizisten gewinnen in 1 Zug.</translation>
    </message>
    <message>
        <source>The cops win in %1 turns.</source>
        <translation>Die Polizisten gewinnen in %1 Zügen.</translation>
    </message>
    <message>
        <source>The car wins in 1 turn.</source>
        <translation>Das Auto gewinnt in 1 Zug.</translation>
    </message>
    <message>
        <source>The car wins in %1 turns.</source>
        <translation>Das Auto gewinnt in %1 Zügen.</translation>
    </message>
    <message>
        <source>Best move: the robber stays at %1.</source>
        <translation>Bester Zug: Der Räuber bleibt auf %1.</translation>
    </message>
    <message>
        <source>Best move: the robber to %1.</source>
        <translation>Bester Zug: Der Räuber nach %1.</translation>
    </message>
    <message>
        <source>Best move: the cops stay.</source>
        <translation>Bester Zug: Die Polizisten bleiben stehen.</translation>
    </message>
    <message>
        <source>Best move: the cops to %1.</source>
        <translation>Bester Zug: Die Polizisten nach %1.</translation>
    </message>
    <message>
        <source>Best move: the car drives 1 cell on.</source>
        <translation>Bester Zug: Das Auto fährt 1 Feld weiter.</translation>
    </message>
    <message>
        <source>Best move: the car drives 2 cells on.</source>
        <translation>Bester Zug: Das Auto fährt 2 Felder weiter.</translation>
    </message>
    <message>
        <source>Best move: the car turns right and drives 1 cell.</source>
        <translation>Bester Zug: Das Auto biegt rechts ab und fährt 1 Feld.</translation>
    </message>
    <message>
        <source>Best move: the car turns right and drives 2 cells.</source>
        <translation>Bester Zug: Das Auto biegt rechts ab und fährt 2 Felder.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian stays.</source>
        <translation>Bester Zug: Der Fußgänger bleibt stehen.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps ahead of the car.</source>
        <translation>Bester Zug: Der Fußgänger geht einen Schritt vor das Auto.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps back.</source>
        <translation>Bester Zug: Der Fußgänger geht einen Schritt zurück.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps to the car&apos;s left.</source>
        <translation>Bester Zug: Der Fußgänger geht einen Schritt nach links vom Auto aus.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps to the car&apos;s right.</source>
        <translation>Bester Zug: Der Fußgänger geht einen Schritt nach rechts vom Auto aus.</translation>
    </message>
    <message>
        <source>the robber</source>
        <comment>a click places</comment>
        <translation>den Räuber</translation>
    </message>
    <message>
        <source>the pedestrian</source>
        <comment>a click places</comment>
        <translation>den Fußgänger</translation>
    </message>
    <message>
        <source>cop %1</source>
        <translation>Polizist %1</translation>
    </message>
    <message>
        <source>the cops</source>
        <translation>die Polizisten</translation>
    </message>
    <message>
        <source>the robber</source>
        <translation>der Räuber</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>das Auto</translation>
    </message>
    <message>
        <source>the pedestrian</source>
        <translation>der Fußgänger</translation>
    </message>
    <message>
        <source>Turn %1, %2 to move. %3</source>
        <translation>Zug %1, %2 am Zug. %3</translation>
    </message>
    <message>
        <source>Shaded: the robber&apos;s safe starts against the cops where they stand, the cops to move.</source>
        <translation>Schattiert: die sicheren Starts des Räubers gegen die Polizisten, wo sie stehen, die Polizisten am Zug.</translation>
    </message>
    <message>
        <source>Solved here: from %1 the cops catch the robber wherever it starts.</source>
        <translation>Hier gelöst: Von %1 aus fangen die Polizisten den Räuber, wo immer er beginnt.</translation>
    </message>
    <message>
        <source>Solved here: wherever the cops start, the robber has a safe start.</source>
        <translation>Hier gelöst: Wo immer die Polizisten beginnen, hat der Räuber einen sicheren Start.</translation>
    </message>
    <message>
        <source>Published: one cop never catches a careful robber on a grid of at least 2 × 2; two cops always do.</source>
        <translation>Bekannt: Ein Polizist fängt einen vorsichtigen Räuber auf einem Gitter von mindestens 2 × 2 nie; zwei Polizisten immer.</translation>
    </message>
    <message>
        <source>Shaded: where the car wins with the pedestrian there, the car to move.</source>
        <translation>Schattiert: wo das Auto gewinnt, wenn der Fußgänger dort steht, das Auto am Zug.</translation>
    </message>
    <message>
        <source>Shaded: where the car wins with the pedestrian there, the pedestrian to move.</source>
        <translation>Schattiert: wo das Auto gewinnt, wenn der Fußgänger dort steht, der Fußgänger am Zug.</translation>
    </message>
    <message>
        <source>The board is the car&apos;s own view: the car in the middle, facing up; the dashed square is its reach of capture. A pedestrian that leaves the board has escaped.</source>
        <translation>Das Brett zeigt die Sicht des Autos: das Auto in der Mitte, nach oben gerichtet; das gestrichelte Quadrat ist seine Fangweite. Ein Fußgänger, der das Brett verlässt, ist entkommen.</translation>
    </message>
    <message>
        <source>In the continuous game the car&apos;s win depends on its turning radius, the speeds and the capture radius; this grid game is solved exactly, and the shaded cells are every win its table holds.</source>
        <translation>Im kontinuierlichen Spiel hängt der Sieg des Autos von seinem Wenderadius, den Geschwindigkeiten und dem Fangradius ab; dieses Gitterspiel ist exakt gelöst, und die schattierten Felder sind jeder Sieg, den seine Tafel enthält.</translation>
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
    <message>
        <source>&amp;Apollonius circle</source>
        <translation>Ap&amp;ollonios-Kreis</translation>
    </message>
    <message>
        <source>The points the rabbit reaches before the dog, from where both stand now</source>
        <translation>Die Punkte, die der Hase vor dem Hund erreicht, von dort, wo beide jetzt stehen</translation>
    </message>
    <message>
        <source>law %1, rabbit strategy %2, rounding %3</source>
        <translation>Gesetz %1, Strategie des Hasen %2, Rundung %3</translation>
    </message>
    <message>
        <source>%1 dog(s), %2 rabbit(s)</source>
        <translation>%1 Hund(e), %2 Hase(n)</translation>
    </message>
    <message>
        <source>Cops and ro&amp;bber (solved)</source>
        <translation>Polizisten und Räu&amp;ber (gelöst)</translation>
    </message>
    <message>
        <source>Homicidal &amp;chauffeur (solved)</source>
        <translation>Der mörderische &amp;Chauffeur (gelöst)</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot open the game</source>
        <translation>Das Spiel kann nicht geöffnet werden</translation>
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
