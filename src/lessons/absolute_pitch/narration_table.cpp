#include "lessons/absolute_pitch/narration_table.h"

namespace vm::absolute_pitch {

// Rows: file, words, the script row (first and last frame) and the frames a
// jump inside that row leaves out. A clip that more than one row plays names
// the shortest of them. The spoken note names end early by the script's own
// lengths, and the ding-dong is cut off where the feedback page's waiting
// frames end. Clips 22 and 35 are loaded but never played.
const std::array<NarrationClip, kNarrationCount> narrationClips{{
    {"TuvkoDingDong.ogg", "", 3239, 3253, 1},  // 1
    {"TuvkoIAmTuvko.ogg", "I'm Tuvko.", 76, 94, 0},  // 2
    {"TuvkoDidYouKnowThat.ogg", "Did you know that it's easier for singers than instrumentalists to acquire absolute pitch?", 107, 231, 0},  // 3
    {"TuvkoLetMeDemonstrateIt.ogg", "Let me demonstrate:", 232, 269, 0},  // 4
    {"TuvkoIfYouSingFromTime.ogg", "If you sing from time to time, the following activity will not be challenging.", 284, 402, 0},  // 5
    {"TuvkoTheNoteOnTheBottom.ogg", "The note on the bottom of the staff", 403, 451, 0},  // 6
    {"TuvkoWillGoUpAndDown.ogg", "will go up and down with the pitch of your voice.", 452, 518, 0},  // 7
    {"TuvkoHumAnyNoteYouFeel.ogg", "Hum any note you feel comfortable with.", 519, 577, 0},  // 8
    {"TuvkoWatchTheNoteYouSing.ogg", "Watch the note you sing on the staff and try to hold it in one place for a short time, at least 1.5 seconds.", 578, 699, 0},  // 9
    {"TuvkoWhenTheMicrophoneAppears.ogg", "When the microphone appears on the left side,", 700, 753, 0},  // 10
    {"TuvkoBeginHummingYourNote.ogg", "begin humming your note.", 754, 803, 0},  // 11
    {"TuvkoOkayInOrderToContinue.ogg", "Okay, in order to continue,", 873, 919, 0},  // 12
    {"TuvkoLetUsAssumeYou.ogg", "let's assume you hummed the note C sharp 4.", 920, 983, 0},  // 13
    {"TuvkoICouldNotDetermineAPitch.ogg", "I could not determine a pitch; maybe you did not hold the note long enough?", 1045, 1139, 0},  // 14
    {"TuvkoHumAgain.ogg", "Hum again, keep the pitch stable for at least 1.5 seconds.", 1140, 1243, 0},  // 15
    {"TuvkoOkayLetUsMoveTheNote.ogg", "Okay. Let's move the note you just sang", 1284, 1343, 0},  // 16
    {"TuvkoToTheLeftSide.ogg", "to the left side.", 1344, 1369, 0},  // 17
    {"TuvkoNowHumTheSameNote.ogg", "Now, hum the same note again!", 1412, 1473, 0},  // 18
    {"TuvkoAsASingerYou.ogg", "If you are a singer you will likely not have difficulty repeating the same note.", 1474, 1574, 0},  // 19
    {"TuvkoOkayItIsYourTurn.ogg", "Okay, it is your turn again. Sing the same note.", 1575, 1653, 0},  // 20
    {"TuvkoOkayLetUsAssumeYouHummedTheNoteAgain.ogg", "Okay, in order to continue, let's assume you hummed the same note again.", 3294, 3401, 0},  // 21
    {"TuvkoSoWeCanContinue1.ogg", "So we can continue.", 0, -1, 0},  // 22
    {"TuvkoTryToHumAgainTakeANote.ogg", "Hum again. Pick a note you feel comfortable humming", 2097, 2174, 0},  // 23
    {"TuvkoOkayLetUsCompareTheTwoNotes.ogg", "Now, let's compare the two notes.", 2215, 2282, 0},  // 24
    {"TuvkoVeryGood1.ogg", "Very good!", 2283, 2303, 0},  // 25
    {"TuvkoUnfortunatelyYouDidNotSingTheSame.ogg", "Unfortunately, you did not sing the same note.", 3780, 3849, 0},  // 26
    {"TuvkoTryAgainAndTry.ogg", "Try again, singing and holding the note for a while longer.", 2369, 2457, 0},  // 27
    {"TuvkoChooseANoteYouCan.ogg", "Choose a note you can comfortably hum so you can easily repeat that note.", 2458, 2557, 0},  // 28
    {"TuvkoIDidLetYouRepeat.ogg", "I asked you to repeat the same note in this activity,", 2598, 2667, 0},  // 29
    {"TuvkoSinceConsistencyIs.ogg", "because consistency is a requirement for the next activity.", 2668, 2762, 0},  // 30
    {"TuvkoIRecognizedYourInitial.ogg", "I recognized your initial note as:", 2763, 2813, 0},  // 31
    {"TuvkoNowInsteadOfAsking.ogg", "Now, instead of asking you to repeat that note again", 2889, 2979, 0},  // 32
    {"TuvkoIAskYouToHum.ogg", "I'd like you to hum the written note:", 2980, 3024, 0},  // 33
    {"TuvkoStartHummingThe.ogg", "Start humming this note!", 3100, 3138, 0},  // 34
    {"TuvkoOkayLetUsAssumeYou.ogg", "Okay, let's assume you hummed the written note.", 0, -1, 0},  // 35
    {"TuvkoOneOfTheCriteria.ogg", "One of the criteria for absolute pitch is, according to Wikipedia:", 4175, 4283, 0},  // 36
    {"TuvkoAccuratelySingANamed.ogg", "Accurately sing a named pitch without an external reference.", 7231, 7334, 0},  // 37
    {"TuvkoHmmMaybeItWas.ogg", "Hmm, maybe the pitch was not so accurate;", 4392, 4463, 0},  // 38
    {"TuvkoLetUsDoTheComparisson.ogg", "Let's do a comparison:", 4464, 4507, 0},  // 39
    {"TuvkoInsteadOfYourInitially.ogg", "Instead of your initially recognized note, I will now display the note in standard notation,", 4508, 4637, 0},  // 40
    {"TuvkoYouWereClosest.ogg", "You were closest to it when you started the activity.", 4638, 4710, 0},  // 41
    {"TuvkoYouHavePartiallyAbsolute.ogg", "Congratulations! You have partially attained absolute pitch!", 4079, 4174, 0},  // 42
    {"TuvkoNowIWillUseTheOfficial.ogg", "Now, I will use the written notation,", 4711, 4773, 0},  // 43
    {"TuvkoThatMeansANoteWillAlways.ogg", "which means a note will always be:", 4774, 4826, 0},  // 44
    {"TuvkoOnALine.ogg", "on a line", 4827, 4857, 0},  // 45
    {"TuvkoOrInASpace.ogg", "or in a space,", 4858, 4891, 0},  // 46
    {"TuvkoButNotSomewhere.ogg", "not anywhere in between.", 4892, 4936, 0},  // 47
    {"TuvkoInAdditionToTheOfficial.ogg", "In addition to the standard notation, I will put a red dot where the defined pitch or frequency for that note is located.", 4937, 5121, 0},  // 48
    {"TuvkoNowIMakeAGreenLine.ogg", "Now, you see a green line towards your repeated note,", 5122, 5202, 0},  // 49
    {"TuvkoWhichStillHasTheRed.ogg", "which still has the red dot in the middle of the note.", 5203, 5267, 0},  // 50
    {"TuvkoThatIsYourNoteIs.ogg", "So, your note is displayed around the frequency you hummed.", 5268, 5353, 0},  // 51
    {"TuvkoIWillNowMakeABlue.ogg", "Now you see a blue line, extended from your red dot towards the notated pitch.", 5354, 5466, 0},  // 52
    {"TuvkoInThisWayWeCanSeeHowMuchYour.ogg", "In this way you can see how much your pitch deviated from the notated pitch.", 5467, 5565, 0},  // 53
    {"TuvkoIfTheLinesMeetExactly.ogg", "If the lines meet exactly, you were within 20 cents of the notated pitch.", 5566, 5680, 0},  // 54
    {"TuvkoInOurMusicSystemTheDeviation.ogg", "In the Western music system, the deviation is expressed in cents.", 5681, 5781, 0},  // 55
    {"TuvkoADeviationOf100.ogg", "A deviation of 100 cents means a half step off from the notated pitch.", 5782, 5892, 0},  // 56
    {"TuvkoAHalfStepOrSemitone.ogg", "A half step, or semitone, is the smallest possible interval,", 5893, 5993, 0},  // 57
    {"TuvkoOrTheSmallestDistanceBetweenTwo.ogg", "or smallest distance, between two notes, as depicted in Western music notation.", 5994, 6120, 0},  // 58
    {"TuvkoHereIsYourDeviation.ogg", "Here is your deviation in cents.", 6121, 6188, 0},  // 59
    {"TuvkoDoNotWorryIfYou.ogg", "Okay, do not worry if you were well off the mark.", 6189, 6260, 0},  // 60
    {"TuvkoMoreImportantIsConsistancy.ogg", "Consistency is more important!", 6261, 6313, 0},  // 61
    {"TuvkoIfYouAreAbleToReproduce.ogg", "If you are able to reproduce one sound consistently, that is, to sing the same pitch without external reference,", 6314, 6475, 0},  // 62
    {"TuvkoYouCanUseThisPitch.ogg", "then you can use this pitch as a reference point to identify other pitches.", 6476, 6583, 0},  // 63
    {"TuvkoOtherCriteriaForAbsolute.ogg", "Other criteria for defining whether one has absolute pitch, as listed in Wikipedia, are:", 6584, 6740, 0},  // 64
    {"TuvkoIdentifyByNameIndividual.ogg", "Identify by name individual pitches, for example A, B, C, played on various instruments.", 6741, 6939, 0},  // 65
    {"TuvkoNameTheKeyOfAGivenPiece.ogg", "Name the key of a given piece of tonal music just by listening, without reference to an external tone.", 6940, 7104, 0},  // 66
    {"TuvkoIdentifyAndNameAll.ogg", "Identify and name all the tones of a given chord or other tonal mass.", 7105, 7230, 0},  // 67
    {"TuvkoNameThePitchesOfCommon.ogg", "Name the pitches of common everyday sounds, such as car horns and alarms.", 7335, 7466, 0},  // 68
    {"TuvkoPrettyAmbitious.ogg", "This is a fairly ambitious list of skills!", 7467, 7538, 0},  // 69
    {"TuvkoOfCourseYouFulfolled.ogg", "You have already fulfilled the above list only for one criteria and one pitch.", 7539, 7648, 0},  // 70
    {"TuvkoNeverthelessItIsAGood.ogg", "This is a good start.", 7649, 7690, 0},  // 71
    {"TuvkoHoweverIfIAskYouTomorrow.ogg", "Now, say I ask you tomorrow to hum the same note again.", 7691, 7788, 0},  // 72
    {"TuvkoYouWillProbaly.ogg", "You will probably not hum exactly the same note.", 7789, 7927, 0},  // 73
    {"TuvkoBecauseYouAreInADifferent.ogg", "Perhaps either because you are in a different mood,", 7928, 7990, 0},  // 74
    {"TuvkoAndYourVoiceMuscles.ogg", "or your vocal muscles are differently pre-tensed.", 7991, 8062, 0},  // 75
    {"TuvkoYetTheNoteStillWill.ogg", "Yet the note will likely still be near to the note you hummed today.", 8063, 8145, 0},  // 76
    {"TuvkoThisHitOrNearHit.ogg", "This hit or near-hit is a good starting point from which to acquire absolute pitch.", 8146, 8259, 0},  // 77
    {"TuvkoIfYouCanSing.ogg", "And if you can sing a named note without external reference,", 8260, 8339, 0},  // 78
    {"TuvkoItGetsEasyToFulfill.ogg", "it's not too difficult to acquire the remainder of the skills.", 8340, 8422, 0},  // 79
    {"TuvkoTheMoreComplexTasks.ogg", "The more complex tasks, like identifying the key of a given piece", 8423, 8522, 0},  // 80
    {"TuvkoOrNameTheTonesOf.ogg", "or naming the notes of a given chord", 8523, 8572, 0},  // 81
    {"TuvkoAreAllBasedOn.ogg", "are all based on the same listening skills:", 8573, 8639, 0},  // 82
    {"TuvkoSingingAPitchAccuratelyInvolves.ogg", "Singing a pitch accurately involves automatic listening skills.", 8640, 8731, 0},  // 83
    {"TuvkoToSolvrTheMoreComplexTasks.ogg", "To solve the more complex tasks,", 8732, 8792, 0},  // 84
    {"TuvkoInAdditionToTheImportant.ogg", "in addition to the important listening skill,", 8793, 8857, 0},  // 85
    {"TuvkoTheKnowledgeOfMusic.ogg", "requires some knowledge of music theory.", 8858, 8921, 0},  // 86
    {"TuvkoHoweverItIsEasierToFeel.ogg", "However, it is easier to feel the key than to find it through analysis.", 8922, 9031, 0},  // 87
    {"TuvkoAsYouGoDeeper.ogg", "As you go deeper into the recognition process, you will start to hear intervals and chords.", 9032, 9157, 0},  // 88
    {"TuvkoFinallyYouWillStart.ogg", "Finally, you will start to predict chords, because of the expectations from the chord progression rules.", 9158, 9315, 0},  // 89
    {"TuvkoThatIsThePointWhere.ogg", "That is the point where you can feel the key.", 9316, 9377, 0},  // 90
    {"TuvkoAsYouCanSeeYou.ogg", "As you can see, you must improve the basic listening skills.", 9378, 9471, 0},  // 91
    {"TuvkoSoAsASingerYouCan.ogg", "If you are a singer, you can begin improving your absolute pitch abilities", 9472, 9573, 0},  // 92
    {"TuvkoByMakingYourNearHits.ogg", "by turning your near-hits into hits.", 9574, 9625, 0},  // 93
    {"TuvkoThatIsYouSouldTrain.ogg", "In training these skills, relax or tense the vocal cords, so that the activity is independent of your mood or current stress level.", 9626, 9809, 0},  // 94
    {"TuvkoInThisWayYouCanAlways.ogg", "In this way you can always produce the same pre-tension, and comfortably sing the desired note accurately.", 9810, 9952, 0},  // 95
    {"TuvkoOverAndOverAgain.ogg", "over and over again.", 9953, 9996, 0},  // 96
    {"TuvkoThisActionWillAutomatically.ogg", "This learned ability, or action, will automatically trigger the inner ear,", 9997, 10104, 0},  // 97
    {"TuvkoSinceTheBrainWillCompare.ogg", "since the brain will compare the outcome with the sound heard in your ear.", 10105, 10201, 0},  // 98
    {"TuvkoIfThatSoundsMore.ogg", "If that sounds more like Yoga than singing,", 10202, 10269, 0},  // 99
    {"TuvkoYesItIsAConcentrated.ogg", "it is. For a concentrated and relaxed state of the mind", 10270, 10353, 0},  // 100
    {"TuvkoWhixhAllowsYouToControl.ogg", "allows you to control your muscles best.", 10354, 10421, 0},  // 101
    {"TuvkoLikeAnyProfessionalSports.ogg", "Like any professional athlete, you use your brain to focus on your goal.", 10422, 10547, 0},  // 102
    {"TuvkoToGetTheBestResults.ogg", "In order to get the best results,", 10548, 10598, 0},  // 103
    {"TuvkoYouHaveToRemember.ogg", "you have to remember, imagine, and aim ahead,", 10599, 10675, 0},  // 104
    {"TuvkoTheStateOfYourMuscels.ogg", "so that your vocal muscles produce precisely the desired sound.", 10676, 10785, 0},  // 105
    {"TuvkoHowToImproveYourAural.ogg", "Lesson 2, Instructions, will explain how you can improve your aural memory using the Dererar Ezerar method.", 10786, 10957, 0},  // 106
    {"TuvkoButWhatIfITell.ogg", "But before you go on to that lesson: I'm going to tell you something: Everybody has perfect pitch!", 10958, 11108, 0},  // 107
    {"TuvkoLetMeProveIt.ogg", "Let me prove it to you:", 11109, 11156, 0},  // 108
    {"TuvkoAbsolutePitchIsRelated.ogg", "Absolute pitch is related to a system of tuning notes in relation to each other.", 11157, 11265, 0},  // 109
    {"TuvkoOurWesternMusicUses.ogg", "Western music uses the equal-tempered system, organized on a scale that divides an octave, a pattern of 8 pitches, into 12, equally measured, half steps.", 11266, 11508, 0},  // 110
    {"TuvkoNoteThatEveryHalfStep.ogg", "Thus every half step is one twelfth of an octave.", 11549, 11626, 0},  // 111
    {"TuvkoButThereAreManyOther.ogg", "However, there are many other tuning systems besides the equal-tempered, 12 tone system:", 11627, 11767, 0},  // 112
    {"TuvkoForExampleWikipedia.ogg", "For example, Wikipedia lists, among other systems, the following three tonal, equal-tempered systems:", 11768, 11940, 0},  // 113
    {"TuvkoNineTeenTwentyFour.ogg", "19, 24, or 31 tone equal temperament.", 11941, 12045, 0},  // 114
    {"TuvkoThatIsTheOctave.ogg", "For these the octave is divided into 19, 24, or 31 equal steps.", 12046, 12192, 0},  // 115
    {"TuvkoForExampleA19.ogg", "So, a 19 tone, equal-temperament scale would look like this:", 12193, 12299, 0},  // 116
    {"TuvkoNoticeThatTherAreNow.ogg", "Notice the additional steps in this scale", 12300, 12358, 0},  // 117
    {"TuvkoOrFlatted.ogg", "for the flatted", 12359, 12391, 0},  // 118
    {"TuvkoAndSharpedNotes.ogg", "for the flatted and sharped notes.", 12392, 12445, 0},  // 119
    {"TuvkoInAdditionAnotherInterval.ogg", "In addition, an interval other than the octave may be used to define the temperament.", 12446, 12563, 0},  // 120
    {"TuvkoSoLetMeIntroduce.ogg", "For example, here's a new, simpler system:", 12564, 12649, 0},  // 121
    {"TuvkoTheTwoNoteSystem.ogg", "The two note system", 12650, 12686, 0},  // 122
    {"TuvkoActuallyItIsAOneTone.ogg", "Actually, it is a one tone equal temperament, and spanning the length of four octaves.", 12687, 12814, 0},  // 123
    {"TuvkoWeWillWorkWith.ogg", "But uses only two notes:", 12815, 12858, 0},  // 124
    {"TuvkoALowNoteAnd.ogg", "A low note and a high note.", 12859, 12902, 0},  // 125
    {"TuvkoToDepictTheNotes.ogg", "To depict these notes in written form, we will use the same grand staff", 12903, 13011, 0},  // 126
    {"TuvkoWeAreUsedTo.ogg", "used in the equal-tempered system.", 13012, 13060, 0},  // 127
    {"TuvkoButWeWillUseIt.ogg", "But only as a notation system, the two note system does not know any notes on lines or spaces.", 13061, 13198, 0},  // 128
    {"TuvkoToDistinguishTheSystem.ogg", "To distinguish the system further, I have filled the background with two colors;", 13199, 13308, 0},  // 129
    {"TuvkoTherAreOnlyTheseTwo.ogg", "and only these two note symbols are available:", 13309, 13372, 0},  // 130
    {"TuvkoALowNote.ogg", "A low note", 13373, 13393, 0},  // 131
    {"TuvkoAndAHighNote.ogg", "And a high note.", 13434, 13458, 0},  // 132
    {"TuvkoIfYouDidNotHear.ogg", "If you did not hear the sounded low note, you likely are working on a laptop", 13499, 13602, 0},  // 133
    {"TuvkoTheBuiltInLoudspeakers.ogg", "whose built-in speakers reproduce low frequencies inaudibly.", 13603, 13686, 0},  // 134
    {"TuvkoIfYouAreSerious.ogg", "To correct this, and if you are serious about ear training, you should connect a head set to your computer.", 13687, 13836, 0},  // 135
    {"TuvkoSoNowLetUsMakeTheTest.ogg", "Now let's do the test, and see if you have absolute pitch in my simple two-note system.", 13837, 13959, 0},  // 136
    {"TuvkoIWillRandomlyPlay.ogg", "I will randomly play one of the two notes.", 13960, 14020, 0},  // 137
    {"TuvkoYourTaskIsToIdentify.ogg", "Your task is to identify the note by clicking on the low note or high note.", 14021, 14121, 0},  // 138
    {"TuvkoListenToTheNoteAndThen.ogg", "Listen to the note and then click the appropriate button.", 14122, 14190, 0},  // 139
    {"TuvkoIThinkYouPressed.ogg", "I think you pressed the wrong button by accident. Or intentionally?", 14346, 14438, 0},  // 140
    {"TuvkoPleasTryAgain2.ogg", "Please, try again!", 14439, 14480, 0},  // 141
    {"TuvkoExelenntIWillNotReapeat.ogg", "Excellent. I think you have got the idea:", 14521, 14583, 0},  // 142
    {"TuvkoYouHaveAbsolutePitch.ogg", "you have absolute pitch in our simple two-note system:", 14588, 14660, 0},  // 143
    {"TuvkoYouCanNameTheNote.ogg", "You can name the note without an external reference.", 14661, 14731, 0},  // 144
    {"TuvkoHowEverInTheNextTest.ogg", "However in the next test I will play a note", 14732, 14794, 0},  // 145
    {"TuvkoWhichIsAWholeOctave.ogg", "a whole octave away from the written pitches.", 14795, 14855, 0},  // 146
    {"TuvkoWhichYouThink.ogg", "Click the button of the pitch you think", 14856, 14905, 0},  // 147
    {"TuvkoThePitchIsNearer.ogg", "is nearest to one of the notated pitches of our two-note system.", 14906, 14988, 0},  // 148
    {"TuvkoWrongButton.ogg", "Wrong button", 14346, 14371, 0},  // 149
    {"TuvkoHmmThisWasNotTo.ogg", "This was not too difficult.", 14454, 14498, 0},  // 150
    {"TuvkoThePitchPositionOnThe.ogg", "The pitch position on the staff reveals", 14499, 14553, 0},  // 151
    {"TuvkoThatTheDistancesTo.ogg", "that the distances to the notated pitches in our system are quite large:", 14554, 14654, 0},  // 152
    {"TuvkoThreeOctaves.ogg", "three octaves", 14655, 14684, 0},  // 153
    {"TuvkoVersusOneOctave.ogg", "three octaves vs. one octave.", 14685, 14723, 0},  // 154
    {"TuvkoICouldArgueThatAllFreqHigher.ogg", "Arguably all frequencies nearer to the higher note, or those pitches that fall in the light yellow area,", 14724, 14859, 0},  // 155
    {"TuvkoICouldArgueThatAllFreqLower.ogg", "Arguably all frequencies nearer the lower note, or those pitches that fall in the light blue area,", 14724, 14859, 0},  // 156
    {"TuvkoShouldBeAssignedToHigher.ogg", "should be assigned to the higher note,", 14860, 14913, 0},  // 157
    {"TuvkoShouldBeAssignedToTheLower.ogg", "should be assigned to the lower note,", 14860, 14913, 0},  // 158
    {"TuvkoAndNotesWhichAreHigher.ogg", "and notes that are higher", 14914, 14955, 0},  // 159
    {"TuvkoAndNotesWhichAreLower1.ogg", "and notes that are lower", 14914, 14955, 0},  // 160
    {"TuvkoInTheNextTestIWillGet.ogg", "The next test will be trickier: I will play a random note,", 15016, 15099, 0},  // 161
    {"TuvkoWhichIsOnlyASemitone.ogg", "which is only a semitone, or half step,", 15100, 15168, 0},  // 162
    {"TuvkoHigherOrLowerThanTheNote.ogg", "higher or lower than the note in the middle of our two notated pitches.", 15169, 15259, 0},  // 163
    {"TuvkoTheMiddleNoteIsTwo.ogg", "The middle note is two octaves away from either the lower or higher note.", 15260, 15356, 0},  // 164
    {"TuvkoThatMeansTheNoteI.ogg", "That means the note I will play,", 15357, 15399, 0},  // 165
    {"TuvkoWillOnlyBeASemitone.ogg", "will only be a semitone nearer to one of our notated pitches.", 15400, 15489, 0},  // 166
    {"TuvkoCanYouStillAssignThePitch.ogg", "Can you still assign the pitch played to the corresponding note in our two note system?", 15490, 15600, 0},  // 167
    {"TuvkoYouMissedTheNote.ogg", "You missed the note.", 14626, 14657, 0},  // 168
    {"TuvkoOkayWasItJustLuck.ogg", "Okay, was it just luck or were you really sure?", 14698, 14765, 0},  // 169
    {"TuvkoAnywayTheSameDifficultyTo.ogg", "In any case, to assign a pitch to a note name", 14766, 14844, 0},  // 170
    {"TuvkoWhichIsOffToANoteIn.ogg", "not within the 12 tone, equal-tempered system", 14845, 14921, 0},  // 171
    {"TuvkoIsAlsoDifficultFor.ogg", "is also difficult for people who have absolute pitch.", 14922, 14998, 0},  // 172
    {"TuvkoInFactItMay.ogg", "In fact, in some cases it will be impossible. Why?", 14999, 15105, 0},  // 173
    {"TuvkoLetUsTakeACloser.ogg", "Let's take a closer look!", 15106, 15138, 0},  // 174
    {"TuvkoIfYouSoundAPitch.ogg", "If you sound a pitch of a notated pitch that lies exactly in the middle between two notes,", 15179, 15294, 0},  // 175
    {"TuvkoThenItIsImpossible.ogg", "then it is impossible to give one correct answer, since there are two solutions.", 15295, 15408, 0},  // 176
    {"TuvkoOrIfTheSoundIsOnly.ogg", "Or if the sounded note is only a slight distance away from that middle frequency,", 15409, 15513, 0},  // 177
    {"TuvkoLetUsSayTheFrequency.ogg", "say, only 0.0000001 percent higher than a quarter-step,", 15514, 15662, 0},  // 178
    {"TuvkoThenTechnicallyYouCould.ogg", "then, technically, that note belongs to the higher note;", 15663, 15755, 0},  // 179
    {"TuvkoSinceTheHigherOfficial.ogg", "since the higher notated pitch, C sharp 4, is nearer to the sounded pitch.", 15756, 15884, 0},  // 180
    {"TuvkoInOtherWordsTheSound.ogg", "In other words, the sound falls in the yellow band, which delimits the acceptable range of the note C sharp 4.", 15885, 16046, 0},  // 181
    {"TuvkoHoweverOurEarIs.ogg", "However, our ears are not built to differentiate between such small deviations.", 16047, 16179, 0},  // 182
    {"TuvkoOkayYouCouldJust.ogg", "Therefore, if you recognize the situation, your answer might be:", 16180, 16283, 0},  // 183
    {"TuvkoIRecognizeTheNoteTheSound.ogg", "I recognize the note, and the pitch is neither nearer the next lower nor the higher note,", 16284, 16393, 0},  // 184
    {"TuvkoThePitchIsInBetween.ogg", "but lies in between these two notes.", 16394, 16455, 0},  // 185
    {"TuvkoSoWeCouldIntroduceNew.ogg", "We might introduce new pitches for sounds between the two notes", 16456, 16546, 0},  // 186
    {"TuvkoThisWouldGiveUsSmaller.ogg", "and narrow the colored bands around the frequencies of the notes.", 16547, 16635, 0},  // 187
    {"TuvkoButThisAnswerDoes.ogg", "But this solution only shifts the problem.", 16636, 16694, 0},  // 188
    {"TuvkoWhereIsTheLimitUntil.ogg", "It then becomes: How do we define the border when identifying a pitch in between a newly introduced note, and an old stock note?", 16695, 16871, 0},  // 189
    {"TuvkoInsteadOfAssigningIt.ogg", "When do we assign it to one or the other?", 16872, 16930, 0},  // 190
    {"TuvkoHoweverTheIdentifyingAnd.ogg", "However, the identifying and naming process would be more precise", 17031, 17130, 0},  // 191
    {"TuvkoBecausseWeAreIntroducing.ogg", "because we would introduce more possible answers in an octave than only 12 note names.", 17131, 17244, 0},  // 192
    {"TuvkoNowThereAreTwelve.ogg", "Now, there would be 12 additional answers possible:", 17245, 17322, 0},  // 193
    {"TuvkoForExampleInBetweenCAndCSharp.ogg", "For example: a note would be called in between C and C sharp.", 17323, 17426, 0},  // 194
    {"TuvkoButThenTheSameProblem.ogg", "But then the same problem arises for the borders around these additional notes:", 17427, 17527, 0},  // 195
    {"TuvkoWhereIsThePoint.ogg", "Where is the point", 17528, 17556, 0},  // 196
    {"TuvkoWhenWeWillAssignASound.ogg", "where we need not assign a sound,", 17557, 17604, 0},  // 197
    {"TuvkoNoMoreToTheNoteC.ogg", "to the note C,", 17605, 17637, 0},  // 198
    {"TuvkoButToTheNewNoteInBetween.ogg", "but instead assign it to the new note in between C and C sharp?", 17638, 17738, 0},  // 199
    {"TuvkoAllRightBackTo.ogg", "All right, back to our Western temperament, or equal-temperament system", 17739, 17849, 0},  // 200
    {"TuvkoWhichKnowsTheHalfstep.ogg", "where the half step is the smallest interval.", 17850, 17915, 0},  // 201
    {"TuvkoWhatDoesTheAboveExperiment.ogg", "What does the above experiment tell us?", 17916, 17978, 0},  // 202
    {"TuvkoItGivesUsHints.ogg", "Well, it gives us hints about what we have to learn, to improve absolute pitch.", 17979, 18101, 0},  // 203
    {"TuvkoTheMainFactor.ogg", "The main instruction is to sharpen our listening skills", 18102, 18177, 0},  // 204
    {"TuvkoSoWeCanBetter.ogg", "in order to better differentiate between two notes.", 18178, 18256, 0},  // 205
    {"TuvkoWhenYouHaveToAssign.ogg", "When you have to assign a note name to a pitch,", 18257, 18326, 0},  // 206
    {"TuvkoTheTaskIsTheSame.ogg", "the task is the same, whether you have small bands, as in the quarter tone sample", 18327, 18447, 0},  // 207
    {"TuvkoOrBroadBands.ogg", "or broad bands, as in our two note system.", 18448, 18522, 0},  // 208
    {"TuvkoToIllustrateTheDecision.ogg", "To illustrate the decision process I will use the two note system.", 18523, 18616, 0},  // 209
    {"TuvkoDontLetYpouConfuseThat.ogg", "Don't let you confuse that the separation line for the two bands lies on middle C.", 18617, 18729, 0},  // 210
    {"TuvkoThereIsNoMiddleC.ogg", "There is no middle C in the two note system. There is only:", 18730, 18815, 0},  // 211
    {"TuvkoAHighNoteEquivalent.ogg", "a high note, equivalent to C 6 in the equal tempered system,", 18816, 18907, 0},  // 212
    {"TuvkoAndALowNoteEquivalent.ogg", "and a low note, equivalent to C 2 in the equal tempered system.", 18908, 19002, 0},  // 213
    {"TuvkoInThe2NoteSystem.ogg", "No other notes are in the two note system.", 19003, 19064, 0},  // 214
    {"TuvkoLikewiseThereAreNoNotes.ogg", "Likewise there are no notes on the separation lines in the equal tempered system.", 19065, 19177, 0},  // 215
    {"TuvkoTheDecisionProcessGoes.ogg", "The decision process goes as follows:", 19178, 19241, 0},  // 216
    {"TuvkoYouEitherHaveToRemember.ogg", "You either have to remember the frequency", 19242, 19296, 0},  // 217
    {"TuvkoIfTheLineBetween.ogg", "of the line between the bands", 19297, 19343, 0},  // 218
    {"TuvkoAndThenYouHaveToDecide.ogg", "and then you must decide,", 19344, 19382, 0},  // 219
    {"TuvkoIfTheSoundIsHigher.ogg", "if the sound is higher, and has to be assigned the upper note name,", 19383, 19472, 0},  // 220
    {"TuvkoOrLower.ogg", "or is lower, and has to be assigned the lower note name.", 19473, 19577, 0},  // 221
    {"TuvkoOrYouHaveToRememberTheFreq.ogg", "Or, you must remember the frequencies", 19578, 19629, 0},  // 222
    {"TuvkoOfTheLower.ogg", "of the lower note", 19630, 19676, 0},  // 223
    {"TuvkoAbdHigherNote.ogg", "of the lower note and the higher note.", 19677, 19723, 0},  // 224
    {"TuvkoAndThenDecide.ogg", "And then you must decide to which note", 19724, 19776, 0},  // 225
    {"TuvkoTheSoundIsNearer.ogg", "the sound is nearer.", 19777, 19836, 0},  // 226
    {"TuvkoSinceWeAreUsedToListen.ogg", "In identifying pitches, we are accustomed to listening to the pitch played on a piano", 19837, 19953, 0},  // 227
    {"TuvkoAndOtherDistinctTuned.ogg", "or other distinctly-tuned instruments.", 19954, 20009, 0},  // 228
    {"TuvkoItIsEasierToRemember.ogg", "It is easier to remember the pitches of notes", 20010, 20074, 0},  // 229
    {"TuvkoWhichWeHearAll.ogg", "we hear all the time", 20075, 20108, 0},  // 230
    {"TuvkoThanTheFrequenciesOf.ogg", "than the frequencies that separate the pitch bands,", 20109, 20175, 0},  // 231
    {"TuvkoWhichAreTheFlipping.ogg", "which are the flipping points for the decision to assign a sound to a particular note name.", 20176, 20301, 0},  // 232
    {"TuvkoHoweverEearTrainingWithAPiano.ogg", "However, ear training with a piano is not very efficient,", 20302, 20391, 0},  // 233
    {"TuvkoSinceThePianoOnly.ogg", "in that the piano is tuned to half steps, and cannot produce pitches in between.", 20392, 20517, 0},  // 234
    {"TuvkoToTrainTheAbilityToBetter.ogg", "To train the ability to better identify pitches that are not in tune with the equal temperament,", 20518, 20645, 0},  // 235
    {"TuvkoWeNeedAnInstrument.ogg", "we need an instrument that can produce pitches in between distinct half steps.", 20646, 20750, 0},  // 236
    {"TuvkoAGoodInstrumentIs.ogg", "A good instrument is our voice.", 20751, 20802, 0},  // 237
    {"TuvkoIfWeHavent.ogg", "If we haven't developed absolute pitch yet, we likely are off the notes.", 20803, 20913, 0},  // 238
    {"TuvkoTheSolutionIs.ogg", "Therefore, the solution is: Learn to sing accurately.", 20914, 21002, 0},  // 239
    {"TuvkoThatMeansYouHaveToLearn.ogg", "That means you have to learn to recognize pitch deviations.", 21043, 21134, 0},  // 240
    {"TuvkoWhenSingingYouHaveTo.ogg", "In order to sing accurately, it is best to conceptualize a note in your head first,", 21135, 21249, 0},  // 241
    {"TuvkoBeforeYouCanSingTheNote.ogg", "before you attempt to sing the note.", 21250, 21301, 0},  // 242
    {"TuvkoThatMeansYouMustListen.ogg", "In other words, listen to your inner ear.", 21302, 21367, 0},  // 243
    {"TuvkoOnceThePitchIsInYour.ogg", "Once the pitch is in your imagination, you have to adjust your vocal cords to produce the desired sound.", 21368, 21517, 0},  // 244
    {"TuvkoToBuildAnInnerEar.ogg", "To improve your inner ear, you must have external feedback", 21518, 21607, 0},  // 245
    {"TuvkoWhichGuidesYouTo.ogg", "that guides you in the right direction.", 21608, 21665, 0},  // 246
    {"TuvkoToEvaluateYourInnerEar.ogg", "To evaluate your inner ear,", 21666, 21709, 0},  // 247
    {"TuvkoYouMustExpressYourConceptualized.ogg", "you will express your conceptualized pitch, by adjusting your vocal cords, in before and while singing.", 21710, 21851, 0},  // 248
    {"TuvkoTheExternalFeedback.ogg", "The external feedback of our method will tell you how precisely you can remember and reproduce a tone.", 21892, 22028, 0},  // 249
    {"TuvkoToGetAbsolutePitch.ogg", "To gain absolute pitch, you have to remember the pitches accurately.", 22029, 22135, 0},  // 250
    {"TuvkoByGainingControl.ogg", "By gaining control over your voice muscles,", 22136, 22200, 0},  // 251
    {"TuvkoYourMindEnablesYou.ogg", "your mind enables you to hit the pitches of the notes, with precision.", 22201, 22312, 0},  // 252
    {"TuvkoCombiningTheTwoPillars.ogg", "So, by combining the two pillars of absolute pitch,", 22313, 22401, 0},  // 253
    {"TuvkoConsistencyAndPrecision.ogg", "consistency and precision,", 22402, 22450, 0},  // 254
    {"TuvkoAndTakingTheBest.ogg", "and using our system, the best we know for memorizing,", 22451, 22537, 0},  // 255
    {"TuvkoWeHaveComeUp.ogg", "we have developed the following solution for training in absolute and relative pitch:", 22538, 22655, 0},  // 256
    {"TuvkoVelmaroc.ogg", "the Velmaroc.", 22656, 22702, 0},  // 257
    {"TuvkoContinuedInTheNextLesson.ogg", "Continue with the next lesson: Instructions!", 22703, 22819, 0},  // 258
    {"TuvkoHmmmQuestionmark.wav", "Hmmm?", 1024, 1044, 0},  // 259
    {"TuvkoHi1.wav", "Hi,", 49, 75, 0},  // 260
    {"TuvkoNoteNameC.wav", "C", 2814, 2827, 0},  // 261
    {"TuvkoNoteNameCSharp.wav", "C sharp", 2814, 2831, 0},  // 262
    {"TuvkoNoteNameD.wav", "D", 2814, 2825, 0},  // 263
    {"TuvkoNoteNameDSharp.wav", "D sharp", 2814, 2831, 0},  // 264
    {"TuvkoNoteNameE.wav", "E", 2814, 2824, 0},  // 265
    {"TuvkoNoteNameF.wav", "F", 2814, 2824, 0},  // 266
    {"TuvkoNoteNameFSharp.wav", "F sharp", 2814, 2831, 0},  // 267
    {"TuvkoNoteNameG.wav", "G", 2814, 2826, 0},  // 268
    {"TuvkoNoteNameGSharp.wav", "G sharp", 2814, 2831, 0},  // 269
    {"TuvkoNoteNameA.wav", "A", 2814, 2825, 0},  // 270
    {"TuvkoNoteNameASharp.wav", "A sharp", 2814, 2828, 0},  // 271
    {"TuvkoNoteNameB.wav", "B", 2814, 2824, 0},  // 272
    {"TuvkoOctaveNumberOne.wav", "One", 2854, 2888, 0},  // 273
    {"TuvkoOctaveNumberTwo.wav", "Two", 2854, 2888, 0},  // 274
    {"TuvkoOctaveNumberThree.wav", "Three", 2854, 2888, 0},  // 275
    {"TuvkoOctaveNumberFour.wav", "Four", 2854, 2888, 0},  // 276
    {"TuvkoOctaveNumberFive.wav", "Five", 2854, 2888, 0},  // 277
    {"TuvkoOctaveNumberSix.wav", "Six", 2854, 2888, 0},  // 278
}};

const NarrationClip& narrationClip(int32_t number) {
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::absolute_pitch
