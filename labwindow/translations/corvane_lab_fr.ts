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
        <source>no Apollonius circle: the rabbit does not run</source>
        <translation>pas de cercle d’Apollonius : le lapin ne court pas</translation>
    </message>
    <message>
        <source>no Apollonius circle: the rabbit is as fast as the dog or faster, and reaches every point first</source>
        <translation>pas de cercle d’Apollonius : le lapin est aussi rapide que le chien ou plus, et arrive partout le premier</translation>
    </message>
    <message>
        <source>no Apollonius circle: the dog stands on the rabbit</source>
        <translation>pas de cercle d’Apollonius : le chien est sur le lapin</translation>
    </message>
    <message>
        <source>no Apollonius circle for this chase</source>
        <translation>pas de cercle d’Apollonius pour cette poursuite</translation>
    </message>
    <message>
        <source>Apollonius circle: the rabbit gets there first</source>
        <translation>cercle d’Apollonius : le lapin y arrive le premier</translation>
    </message>
    <message>
        <source>the rabbit flees straight away from the dog</source>
        <translation>le lapin fuit droit à l’opposé du chien</translation>
    </message>
    <message>
        <source>the rabbit holds the best straight escape</source>
        <translation>le lapin tient la meilleure course droite</translation>
    </message>
    <message>
        <source>the rabbit runs for the hole and swerves within %1 px of the dog</source>
        <translation>le lapin court vers le terrier et esquive à moins de %1 px du chien</translation>
    </message>
    <message>
        <source>Outcome: not run: %1</source>
        <translation>Issue : non lancée : %1</translation>
    </message>
    <message>
        <source>Continuous: %1 after %2 steps</source>
        <translation>Continu : %1 après %2 pas</translation>
    </message>
    <message>
        <source>closed form: %1 after %2 steps</source>
        <translation>forme close : %1 après %2 pas</translation>
    </message>
    <message>
        <source>safe</source>
        <translation>sauf</translation>
    </message>
    <message>
        <source>caught</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>Apollonius circle at the start: centre %1,%2, radius %3 px; heading %4°</source>
        <translation>cercle d’Apollonius au départ : centre %1,%2, rayon %3 px ; cap %4°</translation>
    </message>
    <message>
        <source>tag ≤ %1 px</source>
        <translation>touché ≤ %1 px</translation>
    </message>
    <message>
        <source>not ended after %1 steps</source>
        <translation>pas finie après %1 pas</translation>
    </message>
    <message>
        <source>still running</source>
        <translation>encore en course</translation>
    </message>
    <message>
        <source>a rabbit that flees is chased by a dog that is not hungry</source>
        <translation>un lapin qui fuit est poursuivi par un chien qui n’est pas affamé</translation>
    </message>
    <message>
        <source>a rabbit cannot flee a dog under pronav: pick another law</source>
        <translation>un lapin ne peut pas fuir un chien en navigation proportionnelle : choisissez une autre loi</translation>
    </message>
    <message>
        <source>the best straight escape needs the rabbit running, slower than the dog</source>
        <translation>la meilleure course droite veut un lapin qui court, moins vite que le chien</translation>
    </message>
    <message>
        <source>the %1 is out of its range</source>
        <translation>%1 est hors de sa plage</translation>
    </message>
    <message>
        <source>A chase of several dogs and rabbits has no capture region.</source>
        <translation>Une poursuite de plusieurs chiens et lapins n’a pas de zone de capture.</translation>
    </message>
    <message>
        <source>The Lab maps one dog and one rabbit; the map of several is the runner&apos;s (corvane-chase --map with --dogs and --rabbits).</source>
        <translation>Le Lab cartographie un chien et un lapin ; la carte de plusieurs est celle du programme en ligne de commande (corvane-chase --map avec --dogs et --rabbits).</translation>
    </message>
    <message>
        <source>The Apollonius circle is drawn for one dog and one rabbit.</source>
        <translation>Le cercle d’Apollonius se dessine pour un chien et un lapin.</translation>
    </message>
    <message>
        <source>The capture region is for a rabbit on a path, not one that flees.</source>
        <translation>La zone de capture vaut pour un lapin sur un trajet, pas pour un lapin qui fuit.</translation>
    </message>
    <message>
        <source>The outcome map is made for a rabbit on a path; a rabbit that flees is run from one start, as corvane-chase --strategy runs it.</source>
        <translation>La carte des issues vaut pour un lapin sur un trajet ; un lapin qui fuit court depuis un seul départ, comme corvane-chase --strategy le lance.</translation>
    </message>
    <message>
        <source>Outcome: every rabbit is out</source>
        <translation>Issue : plus aucun lapin ne court</translation>
    </message>
    <message>
        <source>dog %1: caught %2</source>
        <translation>chien %1 : %2 attrapé(s)</translation>
    </message>
    <message>
        <source>Distance between rabbit 1 and the nearest dog</source>
        <translation>Distance entre le lapin 1 et le chien le plus proche</translation>
    </message>
    <message>
        <source>rabbit %1: running</source>
        <translation>lapin %1 : en course</translation>
    </message>
    <message>
        <source>rabbit %1: tagged by dog %2 at step %3</source>
        <translation>lapin %1 : touché par le chien %2 au pas %3</translation>
    </message>
    <message>
        <source>rabbit %1: caught by the hungry dog %2 at step %3</source>
        <translation>lapin %1 : attrapé par le chien affamé %2 au pas %3</translation>
    </message>
    <message>
        <source>rabbit %1: safe in the hole at step %2</source>
        <translation>lapin %1 : à l’abri dans le terrier au pas %2</translation>
    </message>
    <message>
        <source>rabbit %1: out at step %2</source>
        <translation>lapin %1 : sorti au pas %2</translation>
    </message>
    <message>
        <source>the lake&apos;s bank, radius R</source>
        <translation>la rive du lac, rayon R</translation>
    </message>
    <message>
        <source>the circle of radius R/k</source>
        <translation>le cercle de rayon R/k</translation>
    </message>
    <message>
        <source>her optimal plan: out, round, the tangent dash</source>
        <translation>son plan optimal : sortir, tourner, l’élan le long de la tangente</translation>
    </message>
    <message>
        <source>the naive plan: the radial dash</source>
        <translation>le plan naïf : l’élan le long du rayon</translation>
    </message>
    <message>
        <source>Outcome: under way, she dashes for the bank</source>
        <translation>Issue : en cours, elle s’élance vers la rive</translation>
    </message>
    <message>
        <source>Outcome: under way, she circles until he is across</source>
        <translation>Issue : en cours, elle tourne jusqu’à ce qu’il soit en face</translation>
    </message>
    <message>
        <source>Outcome: under way, she swims out to her circle</source>
        <translation>Issue : en cours, elle nage jusqu’à son cercle</translation>
    </message>
    <message>
        <source>Gap round the bank: %1 px of πR = %2</source>
        <translation>Écart le long de la rive : %1 px sur πR = %2</translation>
    </message>
    <message>
        <source>Continuous tangent dash: she %1, margin %2 steps; she escapes iff k &lt; %3, landing at B = %4 rad past her start (cos B = 1/k; B = %5 rad at the threshold)</source>
        <translation>Élan continu le long de la tangente : elle %1, marge %2 pas ; elle s’échappe si et seulement si k &lt; %3, et touche la rive à B = %4 rad après son départ (cos B = 1/k ; B = %5 rad au seuil)</translation>
    </message>
    <message>
        <source>Radial dash: discrete %1; continuous %2, margin %3 steps; escapes iff k &lt; π + 1 = %4</source>
        <translation>Élan radial : discret %1 ; continu %2, marge %3 pas ; s’échappe si et seulement si k &lt; π + 1 = %4</translation>
    </message>
    <message>
        <source>The pursuer&apos;s way round the bank to her nearest bank point</source>
        <translation>Le chemin du poursuivant le long de la rive jusqu’à son point de rive le plus proche</translation>
    </message>
    <message>
        <source>gap along the bank (px)</source>
        <translation>écart le long de la rive (px)</translation>
    </message>
    <message>
        <source>across: πR</source>
        <translation>en face : πR</translation>
    </message>
    <message>
        <source>she is still swimming after %1 steps</source>
        <translation>elle nage encore après %1 pas</translation>
    </message>
    <message>
        <source>she escapes after %1 steps, %2 steps before him</source>
        <translation>elle s’échappe après %1 pas, %2 pas avant lui</translation>
    </message>
    <message>
        <source>caught: he is at her landing point %1 steps before her</source>
        <translation>attrapée : il est à son point d’arrivée %1 pas avant elle</translation>
    </message>
    <message>
        <source>escapes</source>
        <translation>s’échappe</translation>
    </message>
    <message>
        <source>is caught</source>
        <translation>est attrapée</translation>
    </message>
    <message>
        <source>the arena&apos;s wall, radius R</source>
        <translation>le mur de l’arène, rayon R</translation>
    </message>
    <message>
        <source>the man&apos;s run along the wall</source>
        <translation>la course de l’homme le long du mur</translation>
    </message>
    <message>
        <source>the man&apos;s run on Besicovitch&apos;s path</source>
        <translation>la course de l’homme sur le chemin de Besicovitch</translation>
    </message>
    <message>
        <source>the radius lion&apos;s run</source>
        <translation>la course du lion du rayon</translation>
    </message>
    <message>
        <source>the second lion&apos;s run, straight at him</source>
        <translation>la course du second lion, droit sur lui</translation>
    </message>
    <message>
        <source>where each leg c/i begins (%1 so far)</source>
        <translation>où commence chaque segment c/i (%1 jusqu’ici)</translation>
    </message>
    <message>
        <source>Outcome: the lion catches the man at step %1, in an arena of radius %2 px</source>
        <translation>Issue : le lion attrape l’homme au pas %1, dans une arène de rayon %2 px</translation>
    </message>
    <message>
        <source>Outcome: the man is free after %1 steps</source>
        <translation>Issue : l’homme est libre après %1 pas</translation>
    </message>
    <message>
        <source>Nearest lion: %1 px</source>
        <translation>Lion le plus proche : %1 px</translation>
    </message>
    <message>
        <source>Leg %1, of length c/%1 = %2 px (c = %3 px)</source>
        <translation>Segment %1, de longueur c/%1 = %2 px (c = %3 px)</translation>
    </message>
    <message>
        <source>Continuous: the radius lion catches him after πR/2 = %1 steps</source>
        <translation>Continu : le lion du rayon l’attrape après πR/2 = %1 pas</translation>
    </message>
    <message>
        <source>Continuous: Besicovitch&apos;s path escapes one lion; against two it gives no bound</source>
        <translation>Continu : le chemin de Besicovitch échappe à un lion ; contre deux il ne donne aucune borne</translation>
    </message>
    <message>
        <source>Continuous: never caught; in %1 steps (%2 legs) no lion comes within %3 px of him, and he stays within %4 px of the centre</source>
        <translation>Continu : jamais attrapé ; en %1 pas (%2 segments) aucun lion ne vient à moins de %3 px de lui, et il reste à moins de %4 px du centre</translation>
    </message>
    <message>
        <source>Distance from the man to the nearest lion</source>
        <translation>Distance de l’homme au lion le plus proche</translation>
    </message>
    <message>
        <source>a move: caught within it</source>
        <translation>un pas : attrapé en deçà</translation>
    </message>
    <message>
        <source>the radius the lion keeps to</source>
        <translation>le rayon sur lequel reste le lion</translation>
    </message>
    <message>
        <source>where the discrete dash lands</source>
        <translation>où l’élan discret touche la rive</translation>
    </message>
    <message>
        <source>the continuous landing, angle B past the dash&apos;s start</source>
        <translation>l’arrivée continue, à l’angle B après le départ de l’élan</translation>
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
    <message>
        <source>Rabbit strategy</source>
        <translation>Stratégie du lapin</translation>
    </message>
    <message>
        <source>Along its path, or reacting to the dog: fleeing, the best straight escape, or a run for the hole that swerves.</source>
        <translation>Sur son trajet, ou en réagissant au chien : fuir, la meilleure course droite, ou une course vers le terrier qui esquive.</translation>
    </message>
    <message>
        <source>Swerve distance</source>
        <translation>Distance d’esquive</translation>
    </message>
    <message>
        <source>How near the dog comes, in pixels, before the swerving rabbit turns aside.</source>
        <translation>À quelle distance, en pixels, le chien arrive avant que le lapin ne s’écarte.</translation>
    </message>
    <message>
        <source>Strateg&amp;y:</source>
        <translation>Stratégie :</translation>
    </message>
    <message>
        <source>Swerve &amp;zone:</source>
        <translation>Zone d’es&amp;quive :</translation>
    </message>
    <message>
        <source>The rabbit runs by its strategy, not along a path.</source>
        <translation>Le lapin court selon sa stratégie, pas sur un trajet.</translation>
    </message>
    <message>
        <source>The set-up file lists these animals: the readout names each one.</source>
        <translation>Le fichier de configuration énumère ces animaux : l’affichage nomme chacun.</translation>
    </message>
    <message>
        <source>A dog that chases a fleeing rabbit is not hungry.</source>
        <translation>Un chien qui poursuit un lapin qui fuit n’est pas affamé.</translation>
    </message>
    <message>
        <source>The rabbits of a set-up with several animals run their paths.</source>
        <translation>Les lapins d’une configuration à plusieurs animaux suivent leurs trajets.</translation>
    </message>
    <message>
        <source>on Besicovitch&apos;s path</source>
        <translation>sur le chemin de Besicovitch</translation>
    </message>
    <message>
        <source>along the wall</source>
        <translation>le long du mur</translation>
    </message>
    <message>
        <source>Lions</source>
        <translation>Lions</translation>
    </message>
    <message>
        <source>How many lions chase the man, 1 or 2.</source>
        <translation>Combien de lions chassent l’homme, 1 ou 2.</translation>
    </message>
    <message>
        <source>Man&apos;s run</source>
        <translation>Course de l’homme</translation>
    </message>
    <message>
        <source>How the man runs: legs at right angles to the lion, or along the wall.</source>
        <translation>Comment l’homme court : des segments perpendiculaires au lion, ou le long du mur.</translation>
    </message>
    <message>
        <source>How many lions:</source>
        <translation>Combien de lions attaquent :</translation>
    </message>
    <message>
        <source>Man runs:</source>
        <translation>L’homme court :</translation>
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
    <name>corvane::labwindow::TGameBoard</name>
    <message>
        <source>Game board</source>
        <translation>Plateau de jeu</translation>
    </message>
</context>
<context>
    <name>corvane::labwindow::TGamesWindow</name>
    <message>
        <source>Corvane Lab: games solved exactly</source>
        <translation>Corvane Lab : jeux résolus exactement</translation>
    </message>
    <message>
        <source>No thread could be started for the solve.</source>
        <translation>Aucun fil d’exécution n’a pu être lancé pour la résolution.</translation>
    </message>
    <message>
        <source>Cops and robber</source>
        <translation>Gendarmes et voleur</translation>
    </message>
    <message>
        <source>Homicidal chauffeur</source>
        <translation>Le chauffeur homicide</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Grid width</source>
        <translation>Largeur de la grille</translation>
    </message>
    <message>
        <source>Grid height</source>
        <translation>Hauteur de la grille</translation>
    </message>
    <message>
        <source>Cops</source>
        <translation>Gendarmes</translation>
    </message>
    <message>
        <source>Window reach</source>
        <translation>Portée de la fenêtre</translation>
    </message>
    <message>
        <source>Capture radius</source>
        <translation>Rayon de capture</translation>
    </message>
    <message>
        <source>A click places</source>
        <translation>Un clic place</translation>
    </message>
    <message>
        <source>Place the cops to &amp;win</source>
        <translation>&amp;Placer les gendarmes pour gagner</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;s</translation>
    </message>
    <message>
        <source>R&amp;estart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>&amp;Cancel the solve</source>
        <translation>&amp;Annuler la résolution</translation>
    </message>
    <message>
        <source>The solve was cancelled; change the game to solve again.</source>
        <translation>La résolution a été annulée ; changez le jeu pour résoudre à nouveau.</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Lar&amp;geur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>C&amp;ops:</source>
        <translation>Gen&amp;darmes :</translation>
    </message>
    <message>
        <source>&amp;Reach:</source>
        <translation>P&amp;ortée :</translation>
    </message>
    <message>
        <source>Capture r&amp;adius:</source>
        <translation>Ra&amp;yon de capture :</translation>
    </message>
    <message>
        <source>A c&amp;lick places:</source>
        <translation>Un &amp;clic place :</translation>
    </message>
    <message>
        <source>Not solved: %1.</source>
        <translation>Non résolu : %1.</translation>
    </message>
    <message>
        <source>Solving every position of the game…</source>
        <translation>Résolution de chaque position du jeu…</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Résolu.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>The robber is caught after 1 turn.</source>
        <translation>Le voleur est pris après 1 tour.</translation>
    </message>
    <message>
        <source>The robber is caught after %1 turns.</source>
        <translation>Le voleur est pris après %1 tours.</translation>
    </message>
    <message>
        <source>The car catches the pedestrian after 1 turn.</source>
        <translation>La voiture attrape le piéton après 1 tour.</translation>
    </message>
    <message>
        <source>The car catches the pedestrian after %1 turns.</source>
        <translation>La voiture attrape le piéton après %1 tours.</translation>
    </message>
    <message>
        <source>The pedestrian has left the window: the car has lost.</source>
        <translation>Le piéton a quitté la fenêtre : la voiture a perdu.</translation>
    </message>
    <message>
        <source>The robber escapes for ever.</source>
        <translation>Le voleur s’échappe pour toujours.</translation>
    </message>
    <message>
        <source>The pedestrian escapes for ever.</source>
        <translation>Le piéton s’échappe pour toujours.</translation>
    </message>
    <message>
        <source>The cops win in 1 turn.</source>
        <translation>Les gendarmes gagnent en 1 tour.</translation>
    </message>
    <message>
        <source>The cops win in %1 turns.</source>
        <translation>Les gendarmes gagnent en %1 tours.</translation>
    </message>
    <message>
        <source>The car wins in 1 turn.</source>
        <translation>La voiture gagne en 1 tour.</translation>
    </message>
    <message>
        <source>The car wins in %1 turns.</source>
        <translation>La voiture gagne en %1 tours.</translation>
    </message>
    <message>
        <source>Best move: the robber stays at %1.</source>
        <translation>Meilleur coup : le voleur reste en %1.</translation>
    </message>
    <message>
        <source>Best move: the robber to %1.</source>
        <translation>Meilleur coup : le voleur va en %1.</translation>
    </message>
    <message>
        <source>Best move: the cops stay.</source>
        <translation>Meilleur coup : les gendarmes restent sur place.</translation>
    </message>
    <message>
        <source>Best move: the cops to %1.</source>
        <translation>Meilleur coup : les gendarmes vont en %1.</translation>
    </message>
    <message>
        <source>Best move: the car drives 1 cell on.</source>
        <translation>Meilleur coup : la voiture avance d’une case.</translation>
    </message>
    <message>
        <source>Best move: the car drives 2 cells on.</source>
        <translation>Meilleur coup : la voiture avance de 2 cases.</translation>
    </message>
    <message>
        <source>Best move: the car turns right and drives 1 cell.</source>
        <translation>Meilleur coup : la voiture tourne à droite et avance d’une case.</translation>
    </message>
    <message>
        <source>Best move: the car turns right and drives 2 cells.</source>
        <translation>Meilleur coup : la voiture tourne à droite et avance de 2 cases.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian stays.</source>
        <translation>Meilleur coup : le piéton reste sur place.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps ahead of the car.</source>
        <translation>Meilleur coup : le piéton fait un pas vers l’avant de la voiture.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps back.</source>
        <translation>Meilleur coup : le piéton fait un pas en arrière.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps to the car&apos;s left.</source>
        <translation>Meilleur coup : le piéton fait un pas vers la gauche de la voiture.</translation>
    </message>
    <message>
        <source>Best move: the pedestrian steps to the car&apos;s right.</source>
        <translation>Meilleur coup : le piéton fait un pas vers la droite de la voiture.</translation>
    </message>
    <message>
        <source>the robber</source>
        <comment>a click places</comment>
        <translation>le voleur</translation>
    </message>
    <message>
        <source>the pedestrian</source>
        <comment>a click places</comment>
        <translation>le piéton</translation>
    </message>
    <message>
        <source>cop %1</source>
        <translation>gendarme %1</translation>
    </message>
    <message>
        <source>the cops</source>
        <translation>les gendarmes</translation>
    </message>
    <message>
        <source>the robber</source>
        <translation>le voleur</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>la voiture</translation>
    </message>
    <message>
        <source>the pedestrian</source>
        <translation>le piéton</translation>
    </message>
    <message>
        <source>Turn %1, %2 to move. %3</source>
        <translation>Tour %1, au tour de : %2. %3</translation>
    </message>
    <message>
        <source>Shaded: the robber&apos;s safe starts against the cops where they stand, the cops to move.</source>
        <translation>Ombré : les départs sûrs du voleur face aux gendarmes là où ils sont, les gendarmes jouant.</translation>
    </message>
    <message>
        <source>Solved here: from %1 the cops catch the robber wherever it starts.</source>
        <translation>Résolu ici : depuis %1, les gendarmes prennent le voleur où qu’il commence.</translation>
    </message>
    <message>
        <source>Solved here: wherever the cops start, the robber has a safe start.</source>
        <translation>Résolu ici : où que les gendarmes commencent, le voleur a un départ sûr.</translation>
    </message>
    <message>
        <source>Published: one cop never catches a careful robber on a grid of at least 2 × 2; two cops always do.</source>
        <translation>Résultat connu : un gendarme n’attrape jamais un voleur prudent sur une grille d’au moins 2 × 2 ; deux gendarmes l’attrapent toujours.</translation>
    </message>
    <message>
        <source>Shaded: where the car wins with the pedestrian there, the car to move.</source>
        <translation>Ombré : là où la voiture gagne si le piéton s’y trouve, la voiture jouant.</translation>
    </message>
    <message>
        <source>Shaded: where the car wins with the pedestrian there, the pedestrian to move.</source>
        <translation>Ombré : là où la voiture gagne si le piéton s’y trouve, le piéton jouant.</translation>
    </message>
    <message>
        <source>The board is the car&apos;s own view: the car in the middle, facing up; the dashed square is its reach of capture. A pedestrian that leaves the board has escaped.</source>
        <translation>Le plateau est la vue de la voiture : la voiture au centre, tournée vers le haut ; le carré en tirets est sa portée de capture. Un piéton qui quitte le plateau s’est échappé.</translation>
    </message>
    <message>
        <source>In the continuous game the car&apos;s win depends on its turning radius, the speeds and the capture radius; this grid game is solved exactly, and the shaded cells are every win its table holds.</source>
        <translation>Dans le jeu continu, la victoire de la voiture dépend de son rayon de braquage, des vitesses et du rayon de capture ; ce jeu sur grille est résolu exactement, et les cases ombrées sont toutes les victoires que contient sa table.</translation>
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
    <message>
        <source>&amp;Apollonius circle</source>
        <translation>Cercle d’Apollo&amp;nius</translation>
    </message>
    <message>
        <source>The points the rabbit reaches before the dog, from where both stand now</source>
        <translation>Les points que le lapin atteint avant le chien, depuis là où les deux sont maintenant</translation>
    </message>
    <message>
        <source>law %1, rabbit strategy %2, rounding %3</source>
        <translation>loi %1, stratégie du lapin %2, arrondi %3</translation>
    </message>
    <message>
        <source>%1 dog(s), %2 rabbit(s)</source>
        <translation>%1 chien(s), %2 lapin(s)</translation>
    </message>
    <message>
        <source>Cops and ro&amp;bber (solved)</source>
        <translation>Gendarmes et &amp;voleur (résolu)</translation>
    </message>
    <message>
        <source>Homicidal &amp;chauffeur (solved)</source>
        <translation>Le &amp;chauffeur homicide (résolu)</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Cannot open the game</source>
        <translation>Impossible d’ouvrir le jeu</translation>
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
