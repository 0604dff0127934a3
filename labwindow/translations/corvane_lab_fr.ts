<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>the dog tagged the rabbit</source>
        <translation>le chien a touché le lapin</translation>
    </message>
    <message>
        <source>the hungry dog caught the rabbit</source>
        <translation>le chien affamé a attrapé le lapin</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>the rabbit is safe in its hole</source>
        <translation>le lapin est à l’abri dans son terrier</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Pas %1 sur %2</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Issue : %1</translation>
    </message>
    <message>
        <source>Outcome: none, the chase is locked in a cycle</source>
        <translation>Issue : aucune, la poursuite tourne en cycle</translation>
    </message>
    <message>
        <source>Outcome: not ended after %1 steps</source>
        <translation>Issue : pas finie après %1 pas</translation>
    </message>
    <message>
        <source>Outcome: under way</source>
        <translation>Issue : en cours</translation>
    </message>
    <message>
        <source>Distance: %1 px</source>
        <translation>Distance : %1 px</translation>
    </message>
    <message>
        <source>but the continuous rabbit reaches its hole first, after %1 steps</source>
        <translation>mais le lapin continu atteint son terrier d’abord, après %1 pas</translation>
    </message>
    <message>
        <source>Mean dog step: %1 px at speed %2</source>
        <translation>Pas moyen du chien : %1 px à la vitesse %2</translation>
    </message>
    <message>
        <source>Locked in a cycle: from step %1 the dog and the rabbit repeat the same %2 step(s) for ever, so the chase never ends.</source>
        <translation>En cycle : dès le pas %1 le chien et le lapin répètent sans fin les mêmes %2 pas, la poursuite ne finit jamais.</translation>
    </message>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Pas assez de mémoire pour l’image.</translation>
    </message>
    <message>
        <source>Could not draw the picture.</source>
        <translation>Impossible de dessiner l’image.</translation>
    </message>
    <message>
        <source>Corvane set-ups (*.%1)</source>
        <translation>Configurations Corvane (*.%1)</translation>
    </message>
    <message>
        <source>tagged</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>caught by the hungry dog</source>
        <translation>attrapé par le chien affamé</translation>
    </message>
    <message>
        <source>safe in the hole</source>
        <translation>à l’abri dans le terrier</translation>
    </message>
    <message>
        <source>never ends</source>
        <translation>ne finit jamais</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>the published limit circle k·R</source>
        <translation>le cercle limite connu k·R</translation>
    </message>
    <message>
        <source>Closest %1 px at step %2; a hungry dog must come within %3 px</source>
        <translation>Au plus près %1 px au pas %2 ; un chien affamé doit venir à moins de %3 px</translation>
    </message>
    <message>
        <source>Continuous: the dog settles on the circle of k·R = %1 px, trailing the duck by R√(1−k²) = %2 px</source>
        <translation>Continu : le chien finit sur le cercle k·R = %1 px, à R√(1−k²) = %2 px derrière le canard</translation>
    </message>
    <message>
        <source>Continuous: within the %1 px tag distance, as the discrete dog, after %2 steps</source>
        <translation>Continu : à moins de %1 px (touché), comme le chien discret, après %2 pas</translation>
    </message>
    <message>
        <source>Continuous: not within the %1 px tag distance in %2 steps</source>
        <translation>Continu : jamais à moins de %1 px (pas touché) en %2 pas</translation>
    </message>
    <message>
        <source>other laws&apos; closed forms: %1</source>
        <translation>formules exactes des autres lois : %1</translation>
    </message>
    <message>
        <source>Distance between the dog and the rabbit</source>
        <translation>Distance entre le chien et le lapin</translation>
    </message>
    <message>
        <source>distance (px)</source>
        <translation>distance (px)</translation>
    </message>
    <message>
        <source>hungry ≤ %1 px</source>
        <translation>affamé ≤ %1 px</translation>
    </message>
    <message>
        <source>tag &lt; %1 px</source>
        <translation>touché &lt; %1 px</translation>
    </message>
    <message>
        <source>The dog&apos;s distance from the pond&apos;s centre</source>
        <translation>Distance du chien au centre de la mare</translation>
    </message>
    <message>
        <source>radius (px)</source>
        <translation>rayon (px)</translation>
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
        <translation>le trajet connu : ligne droite, puis spirale</translation>
    </message>
    <message>
        <source>the published spirals</source>
        <translation>les spirales connues</translation>
    </message>
    <message>
        <source>Distance between the pursuer and the boat</source>
        <translation>Distance entre le poursuivant et le bateau</translation>
    </message>
    <message>
        <source>Distance between the first two mice</source>
        <translation>Distance entre les deux premières souris</translation>
    </message>
    <message>
        <source>no closed capture region for this chase</source>
        <translation>pas de zone de capture exacte pour cette poursuite</translation>
    </message>
    <message>
        <source>the continuous capture region covers the whole field</source>
        <translation>la zone de capture continue couvre tout le champ</translation>
    </message>
    <message>
        <source>continuous capture region</source>
        <translation>zone de capture continue</translation>
    </message>
    <message>
        <source>differs from continuous</source>
        <translation>diffère du continu</translation>
    </message>
    <message>
        <source>continuous chase</source>
        <translation>poursuite continue</translation>
    </message>
    <message>
        <source>continuous dog and rabbit now</source>
        <translation>chien et lapin continus maintenant</translation>
    </message>
    <message>
        <source>where the boat was seen</source>
        <translation>où le bateau a été vu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Continuous (%1): capture after %2 steps</source>
        <translation>Continu (%1) : capture après %2 pas</translation>
    </message>
    <message>
        <source>Continuous (%1): the rabbit is safe after %2 steps</source>
        <translation>Continu (%1) : le lapin est à l’abri après %2 pas</translation>
    </message>
    <message>
        <source>Continuous (%1): no capture</source>
        <translation>Continu (%1) : pas de capture</translation>
    </message>
    <message>
        <source>discrete: %1 after %2 steps</source>
        <translation>discret : %1 après %2 pas</translation>
    </message>
    <message>
        <source>discrete: no end after %1 steps</source>
        <translation>discret : pas de fin après %1 pas</translation>
    </message>
    <message>
        <source>continuous capture after %1 steps</source>
        <translation>capture continue après %1 pas</translation>
    </message>
    <message>
        <source>no continuous capture in closed form</source>
        <translation>pas de capture continue en forme close</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1 : %2 ; %3</translation>
    </message>
    <message>
        <source>the discrete dog settles at radius %1 over the last lap of %2 steps</source>
        <translation>le chien discret se tient au rayon %1 sur le dernier tour de %2 pas</translation>
    </message>
    <message>
        <source>the continuous dog at k·R = %1</source>
        <translation>le chien continu à k·R = %1</translation>
    </message>
    <message>
        <source>the continuous dog (k ≥ 1 catches) within the tag distance after %1 steps</source>
        <translation>le chien continu (k ≥ 1 attrape) à la distance de contact après %1 pas</translation>
    </message>
    <message>
        <source>the continuous dog (k ≥ 1 catches) not within the tag distance</source>
        <translation>le chien continu (k ≥ 1 attrape) n’atteint pas la distance de contact</translation>
    </message>
    <message>
        <source>%1, k = %2, R = %3: %4; %5</source>
        <translation>%1, k = %2, R = %3 : %4 ; %5</translation>
    </message>
    <message>
        <source>the discrete pursuer meets the boat after %1 steps (path %2)</source>
        <translation>le poursuivant discret rejoint le bateau après %1 pas (chemin %2)</translation>
    </message>
    <message>
        <source>the discrete pursuer has not met the boat after %1 steps (path %2)</source>
        <translation>le poursuivant discret n’a pas rejoint le bateau après %1 pas (chemin %2)</translation>
    </message>
    <message>
        <source>%1, k = %2, D = %3, heading %4°: %5; the continuous pursuer comes within the tag distance after %6 steps and meets the boat after %7 steps; the spiral&apos;s worst case is %8 steps</source>
        <translation>%1, k = %2, D = %3, cap %4° : %5 ; le poursuivant continu atteint la distance de contact après %6 pas et rejoint le bateau après %7 pas ; le pire cas de la spirale est de %8 pas</translation>
    </message>
    <message>
        <source>the discrete mice meet after %1 steps, path %2</source>
        <translation>les souris discrètes se rejoignent après %1 pas, chemin %2</translation>
    </message>
    <message>
        <source>the discrete mice never meet (%1 steps, path %2)</source>
        <translation>les souris discrètes ne se rejoignent jamais (%1 pas, chemin %2)</translation>
    </message>
    <message>
        <source>%1, n = %2, side %3, speed %4: %5; the continuous mice meet after %6 steps, path %7</source>
        <translation>%1, n = %2, côté %3, vitesse %4 : %5 ; les souris continues se rejoignent après %6 pas, chemin %7</translation>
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
        <translation> px/pas</translation>
    </message>
    <message>
        <source>Pure: toward the rabbit</source>
        <translation>Pure : vers le lapin</translation>
    </message>
    <message>
        <source>Intercept: toward the meeting point</source>
        <translation>Interception : vers le point de rencontre</translation>
    </message>
    <message>
        <source>Proportional navigation</source>
        <translation>Navigation proportionnelle</translation>
    </message>
    <message>
        <source>Lead: a fixed angle ahead</source>
        <translation>Avance : un angle fixe en avant</translation>
    </message>
    <message>
        <source>North to the hole</source>
        <translation>Au nord vers le terrier</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Along its path</source>
        <translation>Sur son chemin</translation>
    </message>
    <message>
        <source>Flee: straight away</source>
        <translation>Fuir : droit devant, loin du chien</translation>
    </message>
    <message>
        <source>Escape: the best straight run</source>
        <translation>S’échapper : la meilleure course droite</translation>
    </message>
    <message>
        <source>Swerve near the dog</source>
        <translation>S’écarter près du chien</translation>
    </message>
    <message>
        <source>Truncate (whole pixels, cut)</source>
        <translation>Tronquer (pixels entiers)</translation>
    </message>
    <message>
        <source>Round to nearest pixel</source>
        <translation>Arrondir au pixel le plus proche</translation>
    </message>
    <message>
        <source>Carry the remainder</source>
        <translation>Reporter le reste</translation>
    </message>
    <message>
        <source>Exact (floating point)</source>
        <translation>Exact (virgule flottante)</translation>
    </message>
    <message>
        <source>The designed chase</source>
        <translation>La poursuite d’origine</translation>
    </message>
    <message>
        <source>Duck in the pond</source>
        <translation>Le canard dans la mare</translation>
    </message>
    <message>
        <source>Boat in fog</source>
        <translation>Le bateau dans le brouillard</translation>
    </message>
    <message>
        <source>Mice in a ring</source>
        <translation>Les souris en cercle</translation>
    </message>
    <message>
        <source>Lady in the lake</source>
        <translation>La dame du lac</translation>
    </message>
    <message>
        <source>Lion and man</source>
        <translation>Le lion et l’homme</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TChoicePanel</name>
    <message>
        <source>H&amp;ungry dog</source>
        <translation>C&amp;hien affamé</translation>
    </message>
    <message>
        <source>%1 ms a step (designed)</source>
        <translation>%1 ms par pas (d’origine)</translation>
    </message>
    <message>
        <source>%1 ms a step</source>
        <translation>%1 ms par pas</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>A classic chase problem; picking one sets every other choice.</source>
        <translation>Un problème de poursuite classique ; le choisir fixe tous les autres choix.</translation>
    </message>
    <message>
        <source>Mice</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>How many animals chase each other round the ring, 3 to 12.</source>
        <translation>Combien d’animaux se poursuivent en cercle, de 3 à 12.</translation>
    </message>
    <message>
        <source>Speed ratio</source>
        <translation>Rapport des vitesses</translation>
    </message>
    <message>
        <source>The chaser&apos;s speed over the chased one&apos;s, k.</source>
        <translation>La vitesse du poursuivant divisée par celle du poursuivi, k.</translation>
    </message>
    <message>
        <source>Pursuit law</source>
        <translation>Loi de poursuite</translation>
    </message>
    <message>
        <source>How the dog chooses its heading at every step.</source>
        <translation>Comment le chien choisit sa direction à chaque pas.</translation>
    </message>
    <message>
        <source>Navigation constant</source>
        <translation>Constante de navigation</translation>
    </message>
    <message>
        <source>How many times as far the dog turns as the line of sight turned, N.</source>
        <translation>Combien de fois plus le chien tourne que la ligne de visée, N.</translation>
    </message>
    <message>
        <source>Lead angle</source>
        <translation>Angle d’avance</translation>
    </message>
    <message>
        <source>How far ahead of the line of sight the dog heads, in degrees.</source>
        <translation>De combien le chien vise en avant de la ligne de visée, en degrés.</translation>
    </message>
    <message>
        <source>Rabbit path</source>
        <translation>Trajet du lapin</translation>
    </message>
    <message>
        <source>Where the rabbit runs.</source>
        <translation>Où court le lapin.</translation>
    </message>
    <message>
        <source>Rabbit heading</source>
        <translation>Cap du lapin</translation>
    </message>
    <message>
        <source>The rabbit&apos;s compass heading: 0 is north, 90 east.</source>
        <translation>Le cap du lapin : 0 est le nord, 90 l’est.</translation>
    </message>
    <message>
        <source>Circle radius</source>
        <translation>Rayon du cercle</translation>
    </message>
    <message>
        <source>The radius of the rabbit&apos;s circle, in pixels.</source>
        <translation>Le rayon du cercle du lapin, en pixels.</translation>
    </message>
    <message>
        <source>Step rounding</source>
        <translation>Arrondi des pas</translation>
    </message>
    <message>
        <source>How each step is brought to whole pixels.</source>
        <translation>Comment chaque pas est ramené à des pixels entiers.</translation>
    </message>
    <message>
        <source>Rabbit speed</source>
        <translation>Vitesse du lapin</translation>
    </message>
    <message>
        <source>Pixels a step: the arrows go from 0 to 10, any whole number may be typed.</source>
        <translation>Pixels par pas : les flèches vont de 0 à 10, tout nombre entier peut être tapé.</translation>
    </message>
    <message>
        <source>Dog speed</source>
        <translation>Vitesse du chien</translation>
    </message>
    <message>
        <source>Hungry dog</source>
        <translation>Chien affamé</translation>
    </message>
    <message>
        <source>A hungry dog must come closer to catch the rabbit.</source>
        <translation>Un chien affamé doit s’approcher davantage pour attraper le lapin.</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>How long each step shows while the chase plays.</source>
        <translation>Combien de temps chaque pas s’affiche pendant la lecture.</translation>
    </message>
    <message>
        <source>S&amp;cenario:</source>
        <translation>S&amp;cénario :</translation>
    </message>
    <message>
        <source>&amp;Mice:</source>
        <translation>Sou&amp;ris :</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Pursuit &amp;law:</source>
        <translation>&amp;Loi de poursuite :</translation>
    </message>
    <message>
        <source>&amp;N:</source>
        <translation>&amp;N :</translation>
    </message>
    <message>
        <source>Lead &amp;angle:</source>
        <translation>An&amp;gle d’avance :</translation>
    </message>
    <message>
        <source>&amp;Dog speed:</source>
        <translation>&amp;Vitesse du chien :</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Trajet :</translation>
    </message>
    <message>
        <source>Headin&amp;g:</source>
        <translation>Ca&amp;p :</translation>
    </message>
    <message>
        <source>Rad&amp;ius:</source>
        <translation>Ra&amp;yon :</translation>
    </message>
    <message>
        <source>Ra&amp;bbit speed:</source>
        <translation>Vitesse du lap&amp;in :</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>R&amp;ounding:</source>
        <translation>Arr&amp;ondi :</translation>
    </message>
    <message>
        <source>Pac&amp;e:</source>
        <translation>Ca&amp;dence :</translation>
    </message>
    <message>
        <source>designed rule</source>
        <translation>règle d’origine</translation>
    </message>
    <message>
        <source>%1 ms a step (half pace)</source>
        <translation>%1 ms par pas (demi-cadence)</translation>
    </message>
    <message>
        <source>%1 ms a step (quarter pace)</source>
        <translation>%1 ms par pas (quart de cadence)</translation>
    </message>
    <message>
        <source>Capture distance</source>
        <translation>Distance de capture</translation>
    </message>
    <message>
        <source>How near the hungry dog must come to catch the rabbit, in pixels; the designed rule is half the dog&apos;s speed less the rabbit&apos;s, in whole pixels.</source>
        <translation>À quelle distance le chien affamé doit venir pour attraper le lapin, en pixels ; la règle d’origine est la moitié de la vitesse du chien moins celle du lapin, en pixels entiers.</translation>
    </message>
    <message>
        <source>Speed ratio &amp;k:</source>
        <translation>Rapport &amp;k :</translation>
    </message>
    <message>
        <source>Catch &amp;within:</source>
        <translation>Capture à &amp;moins de :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TDistanceChart</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>discrete</source>
        <translation>discret</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continu</translation>
    </message>
    <message>
        <source>step shown</source>
        <translation>pas affiché</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Could not draw the chart.</source>
        <translation>Impossible de dessiner le graphique.</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TFieldView</name>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>The chase field. Dog at %1, rabbit at %2, hole at %3. Selected: the %4; arrow keys move it, Tab selects the next piece.</source>
        <translation>Le champ de la poursuite. Chien en %1, lapin en %2, terrier en %3. Choisi : %4 ; les flèches le déplacent, Tab choisit la pièce suivante.</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::THandbook</name>
    <message>
        <source>Corvane Lab Handbook</source>
        <translation>Manuel de Corvane Lab</translation>
    </message>
    <message>
        <source>Handbook page</source>
        <translation>Page du manuel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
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
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Play or pause the chase</source>
        <translation>Lire ou mettre en pause la poursuite</translation>
    </message>
    <message>
        <source>Step &amp;forward</source>
        <translation>Pas en a&amp;vant</translation>
    </message>
    <message>
        <source>One step forward</source>
        <translation>Un pas en avant</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Pas en &amp;arrière</translation>
    </message>
    <message>
        <source>One step back</source>
        <translation>Un pas en arrière</translation>
    </message>
    <message>
        <source>To the &amp;start</source>
        <translation>Au dé&amp;but</translation>
    </message>
    <message>
        <source>Back to the start of the chase</source>
        <translation>Retour au début de la poursuite</translation>
    </message>
    <message>
        <source>To the &amp;end</source>
        <translation>À la &amp;fin</translation>
    </message>
    <message>
        <source>On to the end of the chase</source>
        <translation>Jusqu’à la fin de la poursuite</translation>
    </message>
    <message>
        <source>&amp;Continuous curve</source>
        <translation>Courbe &amp;continue</translation>
    </message>
    <message>
        <source>The continuous chase as a thin curve, with a ring at the same time</source>
        <translation>La poursuite continue en courbe fine, avec un anneau au même instant</translation>
    </message>
    <message>
        <source>Capture &amp;region</source>
        <translation>&amp;Zone de capture</translation>
    </message>
    <message>
        <source>The starts from which a continuous dog catches the rabbit in time</source>
        <translation>Les départs d’où un chien continu attrape le lapin à temps</translation>
    </message>
    <message>
        <source>Outcome &amp;map</source>
        <translation>Carte des &amp;issues</translation>
    </message>
    <message>
        <source>The outcome from every dog start, computed in the background</source>
        <translation>L’issue depuis chaque départ du chien, calculée en arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Disagreeing cells</source>
        <translation>Cellules en &amp;désaccord</translation>
    </message>
    <message>
        <source>The starts where the discrete and continuous chases end differently</source>
        <translation>Les départs où la poursuite discrète et la continue finissent autrement</translation>
    </message>
    <message>
        <source>E&amp;xact set-up</source>
        <translation>Configuration e&amp;xacte</translation>
    </message>
    <message>
        <source>Type the pieces&apos; corners, the circle&apos;s centre, the boat&apos;s course and the mice&apos;s side as numbers</source>
        <translation>Taper les coins des pièces, le centre du cercle, le cap du bateau et le côté des souris en nombres</translation>
    </message>
    <message>
        <source>Export view as &amp;PNG...</source>
        <translation>Exporter la vue en &amp;PNG...</translation>
    </message>
    <message>
        <source>Save the field as a picture</source>
        <translation>Enregistrer le champ comme image</translation>
    </message>
    <message>
        <source>Export view as &amp;SVG...</source>
        <translation>Exporter la vue en S&amp;VG...</translation>
    </message>
    <message>
        <source>Save the field as a vector drawing</source>
        <translation>Enregistrer le champ comme dessin vectoriel</translation>
    </message>
    <message>
        <source>Export chase as &amp;CSV...</source>
        <translation>Exporter la poursuite en &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every step of the chase as a table</source>
        <translation>Enregistrer chaque pas de la poursuite comme tableau</translation>
    </message>
    <message>
        <source>Export &amp;map as PNG...</source>
        <translation>E&amp;xporter la carte en PNG...</translation>
    </message>
    <message>
        <source>Save the outcome map as a picture</source>
        <translation>Enregistrer la carte des issues comme image</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>&amp;Ouvrir une configuration...</translation>
    </message>
    <message>
        <source>Open a set-up file: every choice and every position</source>
        <translation>Ouvrir un fichier de configuration : chaque choix et chaque position</translation>
    </message>
    <message>
        <source>Save set-up &amp;as...</source>
        <translation>Enregistrer la configuration &amp;sous...</translation>
    </message>
    <message>
        <source>Save every choice and every position as a set-up file</source>
        <translation>Enregistrer chaque choix et chaque position dans un fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit Corvane Lab</source>
        <translation>Quitter Corvane Lab</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Lessons and how the Lab works</source>
        <translation>Leçons et fonctionnement du Lab</translation>
    </message>
    <message>
        <source>&amp;About Corvane Lab</source>
        <translation>À &amp;propos de Corvane Lab</translation>
    </message>
    <message>
        <source>Version and licence</source>
        <translation>Version et licence</translation>
    </message>
    <message>
        <source>Export view as PNG</source>
        <translation>Exporter la vue en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Export view as SVG</source>
        <translation>Exporter la vue en SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export chase as CSV</source>
        <translation>Exporter la poursuite en CSV</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export map as PNG</source>
        <translation>Exporter la carte en PNG</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Corvane set-ups (*.corvane)</source>
        <translation>Configurations Corvane (*.corvane)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Scenarios</source>
        <translation>&amp;Scénarios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Chase</source>
        <translation>Poursuite</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>The chase&apos;s steps: drag or use the arrow keys to go back and forth through time.</source>
        <translation>Les pas de la poursuite : faites glisser ou utilisez les flèches pour aller et venir dans le temps.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Exact set-up</source>
        <translation>Configuration exacte</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Relevé</translation>
    </message>
    <message>
        <source>Map progress</source>
        <translation>Avancement de la carte</translation>
    </message>
    <message>
        <source>How much of the outcome map is computed</source>
        <translation>Quelle part de la carte des issues est calculée</translation>
    </message>
    <message>
        <source>Map %p%</source>
        <translation>Carte %p%</translation>
    </message>
    <message>
        <source>Map: not enough memory to make it</source>
        <translation>Carte : pas assez de mémoire</translation>
    </message>
    <message>
        <source>Map: %1 of %2 starts end differently in the continuous chase</source>
        <translation>Carte : %1 départs sur %2 finissent autrement dans la poursuite continue</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Cannot open the set-up</source>
        <translation>Impossible d’ouvrir la configuration</translation>
    </message>
    <message>
        <source>%1 was not opened:
%2
The chase shown is unchanged.</source>
        <translation>%1 n’a pas été ouvert :
%2
La poursuite affichée est inchangée.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Impossible d’écrire %1 :
%2</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’export</translation>
    </message>
    <message>
        <source>The map is still being computed.</source>
        <translation>La carte est encore en calcul.</translation>
    </message>
    <message>
        <source>There is no map: turn on the outcome map in the View menu.</source>
        <translation>Il n’y a pas de carte : activez la carte des issues dans le menu Affichage.</translation>
    </message>
    <message>
        <source>About Corvane Lab</source>
        <translation>À propos de Corvane Lab</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Corvane Lab %1&lt;/h3&gt;&lt;p&gt;Every chase the lab knows, step by step beside its continuous answer.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Corvane developers&lt;/p&gt;&lt;p&gt;Licence: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Corvane Lab %1&lt;/h3&gt;&lt;p&gt;Chaque poursuite que connaît le lab, pas à pas à côté de sa réponse continue.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Corvane developers&lt;/p&gt;&lt;p&gt;Licence : %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoo&amp;m avant</translation>
    </message>
    <message>
        <source>Show the field larger</source>
        <translation>Afficher le champ en plus grand</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Show more of the field</source>
        <translation>Afficher une plus grande part du champ</translation>
    </message>
    <message>
        <source>Fi&amp;t the chase</source>
        <translation>A&amp;juster à la poursuite</translation>
    </message>
    <message>
        <source>Show the whole field and all of the chase</source>
        <translation>Afficher tout le champ et toute la poursuite</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>The distance against the step beside the field</source>
        <translation>La distance en fonction du pas, à côté du champ</translation>
    </message>
    <message>
        <source>Export c&amp;hart as PNG...</source>
        <translation>Exporter le &amp;graphique en PNG...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Enregistrer le graphique comme image</translation>
    </message>
    <message>
        <source>Export chart as S&amp;VG...</source>
        <translation>Exporter le grap&amp;hique en SVG...</translation>
    </message>
    <message>
        <source>Save the chart as a vector drawing</source>
        <translation>Enregistrer le graphique comme dessin vectoriel</translation>
    </message>
    <message>
        <source>Export chart &amp;data as CSV...</source>
        <translation>Exporter les &amp;données du graphique en CSV...</translation>
    </message>
    <message>
        <source>Save the chart&apos;s figures as a table</source>
        <translation>Enregistrer les valeurs du graphique comme tableau</translation>
    </message>
    <message>
        <source>Export chart as PNG</source>
        <translation>Exporter le graphique en PNG</translation>
    </message>
    <message>
        <source>Export chart as SVG</source>
        <translation>Exporter le graphique en SVG</translation>
    </message>
    <message>
        <source>Export chart as CSV</source>
        <translation>Exporter le graphique en CSV</translation>
    </message>
    <message>
        <source>Field and chart</source>
        <translation>Champ et graphique</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Width of the field and the chart</source>
        <translation>Largeur du champ et du graphique</translation>
    </message>
    <message>
        <source>Go to step</source>
        <translation>Aller au pas</translation>
    </message>
    <message>
        <source>Type a step and press Enter to show it</source>
        <translation>Tapez un pas et appuyez sur Entrée pour l’afficher</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right</source>
        <translation>Plus lent à gauche, plus rapide à droite</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Scroll the choices</source>
        <translation>Faire défiler les choix</translation>
    </message>
    <message>
        <source>%1 ms a step</source>
        <translation>%1 ms par pas</translation>
    </message>
    <message>
        <source>It lists several dogs or rabbits, which the Lab does not show; run it with corvane-chase --setup.</source>
        <translation>Elle contient plusieurs chiens ou lapins, que le Lab n’affiche pas ; lancez-la avec corvane-chase --setup.</translation>
    </message>
    <message>
        <source>This scenario has no outcome map.</source>
        <translation>Ce scénario n’a pas de carte des issues.</translation>
    </message>
    <message>
        <source>Corvane Lab: %1</source>
        <translation>Corvane Lab : %1</translation>
    </message>
    <message>
        <source>law %1, path %2, rounding %3</source>
        <translation>loi %1, trajet %2, arrondi %3</translation>
    </message>
    <message>
        <source>rabbit %1, dog %2 px a step</source>
        <translation>lapin %1, chien %2 px par pas</translation>
    </message>
    <message>
        <source>, hungry, catching within %1 px</source>
        <translation>, affamé, capture à moins de %1 px</translation>
    </message>
    <message>
        <source>, hungry</source>
        <translation>, affamé</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>pas %1 sur %2</translation>
    </message>
    <message>
        <source> · the outcome map of dog starts %1 px apart</source>
        <translation> · la carte des issues des départs du chien espacés de %1 px</translation>
    </message>
    <message>
        <source>Input note</source>
        <translation>Remarque sur la saisie</translation>
    </message>
    <message>
        <source>The pond&apos;s dog runs whole pixels a step: k = %1 runs as %2/%3 = %4</source>
        <translation>Le chien de la mare court des pixels entiers par pas : k = %1 court comme %2/%3 = %4</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TNumberField</name>
    <message>
        <source>; it takes a whole number </source>
        <translation> ; il faut un nombre entier </translation>
    </message>
    <message>
        <source>; it takes a number </source>
        <translation> ; il faut un nombre </translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more figures than the field keeps</source>
        <translation>&apos;%1&apos; a plus de chiffres que le champ n’en garde</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TPlacePanel</name>
    <message>
        <source>Exact set-up</source>
        <translation>Configuration exacte</translation>
    </message>
    <message>
        <source>Dog left</source>
        <translation>Chien gauche</translation>
    </message>
    <message>
        <source>Dog top</source>
        <translation>Chien haut</translation>
    </message>
    <message>
        <source>Rabbit left</source>
        <translation>Lapin gauche</translation>
    </message>
    <message>
        <source>Rabbit top</source>
        <translation>Lapin haut</translation>
    </message>
    <message>
        <source>Hole left</source>
        <translation>Terrier gauche</translation>
    </message>
    <message>
        <source>Hole top</source>
        <translation>Terrier haut</translation>
    </message>
    <message>
        <source>Own circle centre</source>
        <translation>Centre du cercle choisi</translation>
    </message>
    <message>
        <source>Off: the circle&apos;s centre is its radius due west of the rabbit&apos;s start.</source>
        <translation>Désactivé : le centre du cercle est à un rayon à l’ouest du départ du lapin.</translation>
    </message>
    <message>
        <source>Circle centre x</source>
        <translation>Centre du cercle x</translation>
    </message>
    <message>
        <source>The circle&apos;s centre, pixels from the left.</source>
        <translation>Le centre du cercle, en pixels depuis la gauche.</translation>
    </message>
    <message>
        <source>Circle centre y</source>
        <translation>Centre du cercle y</translation>
    </message>
    <message>
        <source>The circle&apos;s centre, pixels from the top.</source>
        <translation>Le centre du cercle, en pixels depuis le haut.</translation>
    </message>
    <message>
        <source>seeded</source>
        <translation>tiré au sort</translation>
    </message>
    <message>
        <source>Boat course</source>
        <translation>Cap du bateau</translation>
    </message>
    <message>
        <source>The fog boat&apos;s hidden compass course; at the bottom of the range, the course its seed draws.</source>
        <translation>Le cap caché du bateau dans le brouillard ; au bas de la plage, le cap que tire sa graine.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>Mice side</source>
        <translation>Côté des souris</translation>
    </message>
    <message>
        <source>The side of the mice&apos;s polygon; at 0, the polygon on the default circle.</source>
        <translation>Le côté du polygone des souris ; à 0, le polygone sur le cercle par défaut.</translation>
    </message>
    <message>
        <source>Dog a&amp;t:</source>
        <translation>Position d&amp;u chien :</translation>
    </message>
    <message>
        <source>Rabbit at:</source>
        <translation>Lapin en :</translation>
    </message>
    <message>
        <source>Hole at:</source>
        <translation>Terrier en :</translation>
    </message>
    <message>
        <source>Boat course:</source>
        <translation>Cap du bateau :</translation>
    </message>
    <message>
        <source>Mice side:</source>
        <translation>Côté des souris :</translation>
    </message>
    <message>
        <source>Own cent&amp;re:</source>
        <translation>Centre li&amp;bre :</translation>
    </message>
</context>
</TS>
