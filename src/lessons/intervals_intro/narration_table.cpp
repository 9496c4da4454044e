#include "lessons/intervals_intro/narration_table.h"

namespace vm::intervals_intro {

// The clips' files, the words the teacher says (none for a sound) and the
// frames of the shortest row that plays each. A clip without a balloon says
// what its page shows (the summary lines, the interval names). The
// ding-dong rings on into the next item's pause; "Hmmm" is never played.
// The two "Silent Night" recordings are lesson 2's: this lesson cuts them
// on purpose after 80 frames, so its rows set them no limit.
const std::array<NarrationClip, kNarrationCount> narrationClips{{
    {"TuvkoDingDong.ogg", "", 0, -1},  // 1
    {"TuvkoHmmm.ogg", "", 0, -1},  // 2
    {"TuvkoListenCarefullyToThis.ogg", "Listen carefully to this interval!", 22, 71},  // 3
    {"TuvkoNowListenToAnother.ogg", "Now, listen to another interval.", 187, 240},  // 4
    {"TuvkoTheseIntervalsWereBoth.ogg", "These intervals were both the same.", 341, 392},  // 5
    {"TuvkoButTheySoundedDifferent.ogg", "But, they sounded different.", 393, 445},  // 6
    {"TuvkoThenHowCanTheyBe.ogg", "Then: How can they be the same?", 446, 511},  // 7
    {"TuvkoYesBOthIntervalsWere.ogg", "Yes, both intervals are what musicians would call: A Perfect Fifth.", 512, 635},  // 8
    {"TuvkoConfused2.ogg", "Confused?", 636, 668},  // 9
    {"TuvkoBeforeYouRunAway.ogg", "Before you run away and think this is too complicated,", 669, 738},  // 10
    {"TuvkoLetUsTakeACloserLookAtIntervals.ogg", "let us take a closer look at intervals.", 739, 802},  // 11
    {"TuvkoWhatHadThe2Samples.ogg", "What did the two samples played had in common?", 803, 874},  // 12
    {"TuvkoFirstTheyConsistedOf.ogg", "First, they consisted of two notes:", 875, 933},  // 13
    {"TuvkoPlayedOneAfterThe.ogg", "Played one after the other.", 991, 1029},  // 14
    {"TuvkoFirstSecond.ogg", "Second,", 1230, 1252},  // 15
    {"TuvkoTheSecondNoteInEach.ogg", "the second note in each sample", 1253, 1297},  // 16
    {"TuvkoWas7SemitonesHigher.ogg", "was 7 semitones higher than the first note of the sample.", 1298, 1375},  // 17
    {"TuvkoWhatWasDifferent.ogg", "What was different?", 1451, 1486},  // 18
    {"TuvkoTheNotesOfTheSecond.ogg", "The notes of the second sample were a whole tone - or two half-steps - higher than in the first sample.", 1487, 1637},  // 19
    {"TuvkoThatWasTheOnly.ogg", "That was the only difference.", 1758, 1807},  // 20
    {"TuvkoInOrderToSayThatTheIntervals.ogg", "In order to say that the intervals are the same we have to look for similarities.", 1808, 1918},  // 21
    {"TuvkoAnIntervalDescribesOnly.ogg", "An interval describes only the distance between two pitches.", 1919, 2000},  // 22
    {"TuvkoThereforeTheAbsolutePitches.ogg", "Therefore the absolute pitches are not of importance.", 2001, 2088},  // 23
    {"TuvkoTheIntervalDescriptionIs.ogg", "The interval description is a relative measure.", 2089, 2148},  // 24
    {"TuvkoAnyTwoNotesThatAre.ogg", "Any two tones that are 7 half-steps apart", 2149, 2220},  // 25
    {"TuvkoBuildAnIntervalWhichIs.ogg", "build an interval, which is called a Perfect Fifth.", 2221, 2295},  // 26
    {"TuvkoIntervalsDescribeARelative.ogg", "Intervals describe a relative relationship between two notes.", 2452, 2541},  // 27
    {"TuvkoTheAbsoluteFrequenciesOf.ogg", "The absolute frequencies of the two involved notes get lost in the interval name.", 2542, 2677},  // 28
    {"TuvkoWhyAreIntervalsImportant.ogg", "Why are intervals important?", 2758, 2810},  // 29
    {"TuvkoRememberTheSampleInOur.ogg", "Remember the sample in our absolute pitch instructions lesson?", 2811, 2893},  // 30
    {"TuvkoWePlayedTheSong.ogg", "We played the song Silent Night two times.", 2894, 2957},  // 31
    {"TuvkoOnceStartingFromC.ogg", "Once starting from C.", 2958, 2998},  // 32
    {"SilentNightC4.ogg", "", 0, -1},  // 33
    {"SilentNightG4.ogg", "", 0, -1},  // 34
    {"TuvkoAndThenStartingFromG.ogg", "and then starting from G.", 3086, 3128},  // 35
    {"TuvkoYouCanEasilyRecognize.ogg", "You can easily recognize both melodies as Silent Night.", 3216, 3298},  // 36
    {"TuvkoYetTheAbsolutePitches.ogg", "Yet, the absolute pitches are not the same.", 3299, 3370},  // 37
    {"TuvkoButTheRelativePitchesFrom.ogg", "But the relative distances from note to note are the same.", 3371, 3465},  // 38
    {"TuvkoInTheFirstExampleTheFirst.ogg", "In the first example the first note is a C.", 3466, 3532},  // 39
    {"TuvkoThenTheMelodyGoesUp.ogg", "Then the melody goes up 2 half-steps or expressed as a musical term: A Major Second up.", 3533, 3672},  // 40
    {"TuvkoAndThen2HalfStepsDown.ogg", "And then 2 half-steps down, or a Major Second down.", 3673, 3762},  // 41
    {"TuvkoAndSoOn.ogg", "And so on.", 4231, 4260},  // 42
    {"TuvkoTheRedNumbersShowTheChange.ogg", "The red numbers show the change from the previous note in half-steps.", 3795, 3882},  // 43
    {"TuvkoInTheSecondExampleTheFirstNote.ogg", "In the second example the first note is different from the first note in the first example.", 3883, 3992},  // 44
    {"TuvkoHereTheMelodyStartsWith.ogg", "Here the melody starts with a G.", 3993, 4041},  // 45
    {"TuvkoButTheAllTheFollowingNotes.ogg", "But then all the following notes have the same relative distance as in the first example:", 4042, 4155},  // 46
    {"TuvkoAMajorSecondUp.ogg", "a Major Second up,", 4156, 4188},  // 47
    {"TuvkoThenAMajorSecondDown.ogg", "a Major Second up, then a Major Second down", 4189, 4230},  // 48
    {"TuvkoEvevSoTheAbsolute.ogg", "Even so the absolute pitches are different,", 4261, 4320},  // 49
    {"TuvkoTheCorrespondenceOfThe.ogg", "the correspondence of the relative pitch changes make it possible to easily recognize the melody as Silent Night.", 4321, 4497},  // 50
    {"TuvkoThisSimpleExampleDemonstrates.ogg", "This simple example demonstrates the importance of intervals.", 4498, 4581},  // 51
    {"TuvkoThereforeIntervalsBuildAFundamental.ogg", "Intervals build a fundamental element of music.", 4582, 4652},  // 52
    {"TuvkoYouMayHaveBeenConfused.ogg", "You may have been confused in the introductory sample and correctly diagnosed that the sounds are different.", 4653, 4790},  // 53
    {"TuvkoButItWasTheSimilarities.ogg", "But it was the similarities you had to listen for, not the apparently absolute differences.", 4791, 4929},  // 54
    {"TuvkoMusicIsMuchLessAbout.ogg", "Music is much less about absolute pitches or absolute tempos than about the emphasis on relative characteristics and concepts.", 4930, 5129},  // 55
    {"TuvkoAndIfYouCouldEasily.ogg", "And if you could easily recognize the melody of Silent Night in both samples,", 5130, 5231},  // 56
    {"TuvkoThenYouKnowYouCanAcquire.ogg", "then you know, you can acquire relative pitch.", 5232, 5309},  // 57
    {"TuvkoDontLetYouConfuse.ogg", "Don't be confused by the different absolute pitches.", 5310, 5379},  // 58
    {"TuvkoThereAreTheRelativeChangesThat.ogg", "There are the relative changes that make up the melody.", 5380, 5459},  // 59
    {"TuvkoTheRelativeChangesFromOne.ogg", "The relative changes from one note to the next note are responsible for the perception of a melody.", 5556, 5699},  // 60
    {"TuvkoThereforeIntervalsAreTheBasic.ogg", "Therefore intervals are the basic building blocks for melodic activities.", 5700, 5819},  // 61
    {"TuvkoNowLetUsFamiliarizeWith.ogg", "Now, let us familiarize with some terms related to intervals.", 5900, 6000},  // 62
    {"TuvkoIntervalsComeInThree.ogg", "Intervals come in three flavors:", 6001, 6057},  // 63
    {"TuvkoMelodicAscending.ogg", "Melodic Ascending.", 6058, 6091},  // 64
    {"TuvkoTheSecondNoteIsHigherThan.ogg", "The second note is higher than the first note.", 6187, 6248},  // 65
    {"TuvkoMelodicDescending.ogg", "Melodic Descending.", 6299, 6332},  // 66
    {"TuvkoTheSecondNoteIsLowerThan.ogg", "The second note is lower than the first note.", 6428, 6490},  // 67
    {"TuvkoAndHarmonic.ogg", "And Harmonic.", 6541, 6566},  // 68
    {"TuvkoBothNotesArePlayedSimultanously.ogg", "Both notes are played simultaneously.", 6658, 6728},  // 69
    {"TuvkoAnotherImportantTermForInterval.ogg", "Another important term for interval description is the semitone or half-step.", 6834, 6941},  // 70
    {"TuvkoToBetterIllustrateWhat.ogg", "To better illustrate what a half-step is,", 6942, 7000},  // 71
    {"TuvkoLetUsLookAtTheMusical.ogg", "let us look at the musical ladder.", 7001, 7045},  // 72
    {"TuvkoInOurWesternMusicTheOctave.ogg", "In our Western music the octave is divided into twelve equally distant half-steps.", 7086, 7204},  // 73
    {"TuvkoThisDecisionMakesTheHalfStep.ogg", "This decision makes the half-step the smallest pitch difference in our notation system.", 7205, 7318},  // 74
    {"TuvkoToDerermineTheNumberOfHalfSteps.ogg", "To determine the number of half-steps between two notes,", 7319, 7398},  // 75
    {"TuvkoJustCountTheHalfStepsBetween.ogg", "just count the half-steps between the notes.", 7399, 7465},  // 76
    {"TuvkoForExampleFromCToG.ogg", "For example from C to G there are:", 7466, 7531},  // 77
    {"TuvkoOneTwoThreeFourFiveSix.ogg", "One, two, three, four, five, six,", 7532, 7640},  // 78
    {"TuvkoSevenHalfSteps.ogg", "seven half-steps.", 7641, 7696},  // 79
    {"TuvkoNowForThoseInterested.ogg", "Now, for those interested in physics a short explanation of the relationship between frequencies and half-steps is given.", 7697, 7877},  // 80
    {"TuvkoOurEarDetectsSounds.ogg", "Our ear detects sounds through the eardrum.", 7878, 7937},  // 81
    {"TuvkoThatIsTheEardrumSwings.ogg", "That is, the eardrum swings with the frequencies that come through the air to the eardrum.", 7938, 8057},  // 82
    {"TuvkoThatMeansWeOnlyCanHear.ogg", "That means we only can hear frequencies.", 8058, 8126},  // 83
    {"TuvkoNowHowCanWeSetTwoFrequencies.ogg", "Now, how can we set two frequencies in relation to each other?", 8127, 8227},  // 84
    {"TuvkoOneWayIsToDivideTheHigher.ogg", "One way is to divide the higher frequency by the lower frequency.", 8228, 8322},  // 85
    {"TuvkoThatIsWeCanTakeThePitches.ogg", "That is, we can take the pitches of any two notes, and divide the higher frequency by the lower frequency.", 8323, 8479},  // 86
    {"TuvkoIfWeThenTakeTheLogarithm.ogg", "If we then take the logarithm of that ratio", 8480, 8544},  // 87
    {"TuvkoAndDivideItByTheFactor.ogg", "and divide the result by the factor 0.250858", 8545, 8641},  // 88
    {"TuvkoWeGetTheNumberOfHalfSteps.ogg", "then we get the number of half-steps between the notes.", 8642, 8716},  // 89
    {"TuvkoTheFactorPoint250858.ogg", "The factor 0.250858 is the logarithm of the 12th root of 2.", 8717, 8855},  // 90
    {"TuvkoTooComplicated.ogg", "Too complicated? Let us do an example:", 8856, 8933},  // 91
    {"TuvkoWeTakeTheNotesDAndA.ogg", "We take the notes D and A from our second sample interval:", 8934, 9007},  // 92
    {"TuvkoWeDivideTheFrequency.ogg", "We divide the frequency of A", 9008, 9051},  // 93
    {"TuvkoThatIs440Hz.ogg", "that is 440 Hz", 9121, 9171},  // 94
    {"TuvkoAndDivideIt.ogg", "and divide it", 9172, 9196},  // 95
    {"TuvkoByTheFrequencyOfTheNoteD.ogg", "by the frequency of the note D", 9197, 9254},  // 96
    {"TuvkoAsARatioWeGet1Point498.ogg", "as a ratio we get 1.4983071", 9255, 9358},  // 97
    {"TuvkoWhenWeTakeTheLogarithm.ogg", "When we take the logarithm of that number,", 9359, 9419},  // 98
    {"TuvkoWeGetPoint1756.ogg", "we get 0.1756008", 9420, 9504},  // 99
    {"TuvkoNowWeDivideThisNumberBy.ogg", "Now we divide this number by", 9505, 9550},  // 100
    {"TuvkoTheLogarithmOfTheTwelfth.ogg", "the logarithm of the twelfth root of two,", 9551, 9620},  // 101
    {"TuvkoAndWeGet7.ogg", "and we get 7!", 9621, 9660},  // 102
    {"TuvkoInterestingWeCanCalculateThe.ogg", "Interesting? We can calculate the number of half-steps just from the note's frequencies.", 9661, 9800},  // 103
    {"TuvkoButNotREallyUseful.ogg", "But, not really useful. You do not have to know the frequencies of notes to determine intervals.", 9801, 9944},  // 104
    {"TuvkoThisWasOnlyToShowYou.ogg", "This was only to show you the relationship between absolute pitch-frequencies and relative distances.", 9945, 10096},  // 105
    {"TuvkoTheAbsolutePitchesOf2Notes.ogg", "The absolute pitches of two notes, - and therefore their sounds - may be different,", 10097, 10207},  // 106
    {"TuvkoButIfTheDistanceOfTwoNotes.ogg", "but if the distance between two notes is the same", 10208, 10279},  // 107
    {"TuvkoThenTheRelationshipBetween.ogg", "then the relationship between the two pitches also stays the same.", 10280, 10371},  // 108
    {"TuvkoAndTheseRelationshipsAreExpressed.ogg", "And these relationships are expressed in musical terms as intervals.", 10372, 10462},  // 109
    {"TuvkoThatIsTheNumberOfHalfsteps.ogg", "Or in other words: The number of half-steps between two notes get assigned interval names.", 10463, 10595},  // 110
    {"TuvkoTheRealationshipBetweenTwoNotesCan.ogg", "The relationship between two notes can be calculated from their frequencies.", 10676, 10781},  // 111
    {"TuvkoTheResultIsTheNumberOfHalfsteps.ogg", "The result is the number of half-steps between the notes.", 10782, 10868},  // 112
    {"TuvkoMusiciansUsuallyUseIntervalNames.ogg", "Musicians usually use interval names", 10869, 10924},  // 113
    {"TuvkoInsteadOfTheNumberOfHalfsteps2.ogg", "instead of the number of half-steps", 10925, 10973},  // 114
    {"TuvkoToExpressTheDistanceBetween.ogg", "to express the distance between two notes.", 10974, 11055},  // 115
    {"TuvkoSinceThereAreTwelve.ogg", "Since there are twelve half-steps in an octave,", 11136, 11201},  // 116
    {"TuvkoWeOnlyHaveTwelvePlusOne.ogg", "we only have twelve plus one to learn.", 11202, 11286},  // 117
    {"TuvkoIntervalsThatAreLarger.ogg", "Intervals that are larger than an octave are called .", 11352, 11455},  // 118
    {"TuvkoTheIntervalNameConsists.ogg", "The interval name consists of an interval number", 0, -1},  // 119
    {"TuvkoAndAnIntervalQuality.ogg", "and an interval quality.", 11532, 11584},  // 120
    {"TuvkoSoLetUsGoThroughTheIntervalNames.ogg", "So let us go through the interval names.", 11585, 11648},  // 121
    {"TuvkoTheIntervalNumber.ogg", "The interval number is the number of scale note names the two notes include.", 11649, 11766},  // 122
    {"TuvkoThatIsTheSameAsTheNumber.ogg", "That is, the same as the number of staff and ledger lines and spaces they include.", 11767, 11899},  // 123
    {"TuvkoForExampleFromC4ToC4.ogg", "For example from C4 to C4 there is only one ledger line included.", 11900, 12027},  // 124
    {"TuvkoThereforeTheIntervalNumber.ogg", "Therefore the interval number is 1.", 12028, 12101},  // 125
    {"TuvkoFromCToD.ogg", "From C to D", 12102, 12137},  // 126
    {"TuvkoThereIsALineNoteAnd.ogg", "there is a line note and a space note included.", 12138, 12212},  // 127
    {"TuvkoThatMakesTwo.ogg", "That makes 2.", 12213, 12246},  // 128
    {"TuvkoFromCToE.ogg", "From C to E", 12247, 12280},  // 129
    {"TuvkoThereAreTwoLineNotes.ogg", "there are two line notes and one space note included.", 12281, 12359},  // 130
    {"TuvkoThereforeTheIntervalNameIsThree.ogg", "Therefore the interval number is 3.", 12360, 12419},  // 131
    {"TuvkoWhenWeContinueLikeThat.ogg", "When we continue like that", 12420, 12461},  // 132
    {"TuvkoWeGetTheIntervalNumbers.ogg", "we get the interval numbers for the whole octave.", 12462, 12524},  // 133
    {"TuvkoWhenWeNowTakeALook.ogg", "When we now take a look at the number of half-steps", 12625, 12699},  // 134
    {"TuvkoWeSeeThatTheNumberOfHalfsteps.ogg", "we see that the number of half-steps does not correspond to the interval number.", 12700, 12810},  // 135
    {"TuvkoTheNumberOfHalfstepsWillBeUsed.ogg", "The number of half-steps will be used in the final determination of the quality of an interval.", 12811, 12932},  // 136
    {"TuvkoNowToUnderstandTheNaming.ogg", "Now to understand the naming of the qualities of intervals,", 13013, 13086},  // 137
    {"TuvkoWeHaveToConsiderThat.ogg", "we have to consider that qualities have to express some universality.", 13087, 13188},  // 138
    {"TuvkoThereforeBeforeWe.ogg", "Therefore, before we continue with the quality names", 13189, 13274},  // 139
    {"TuvkoWeWillTakeALookAtTheConcept.ogg", "we will take a look at the concept of inverting intervals.", 13275, 13360},  // 140
    {"TuvkoAnIntervalGetsInvertedBy.ogg", "An interval gets inverted by raising its lower note by an octave.", 13361, 13446},  // 141
    {"TuvkoLetUsLookTaAnExample.ogg", "Let us look at an example:", 13447, 13493},  // 142
    {"TuvkoThisIsTheInvertedInterval.ogg", "This is the inverted interval.", 13634, 13675},  // 143
    {"TuvkoWhenWeInvertAnInterval.ogg", "When we invert an interval, we get another interval.", 13723, 13800},  // 144
    {"TuvkoExeptForTheIntervalThatLies.ogg", "Except for the interval that lies in the middle,", 13801, 13862},  // 145
    {"TuvkoAllIntervalsLargerThan6.ogg", "all intervals larger than 6 half-steps turn into a smaller interval.", 13863, 13956},  // 146
    {"TuvkoThatMeansIntervalsLarger.ogg", "That means intervals larger than 6 half-steps", 14021, 14090},  // 147
    {"TuvkoHaveARelationToASmallerInterval.ogg", "have a relation to a smaller interval and vice versa.", 14091, 14172},  // 148
    {"TuvkoThereforeLetUsTakeAlookAtOnly.ogg", "Therefore let us take a look at only the smaller intervals.", 14173, 14256},  // 149
    {"TuvkoHereAreAllIntervalsDepicted.ogg", "Here are all intervals depicted in half-steps up to 6 half-steps.", 14377, 14502},  // 150
    {"TuvkoToFindOutTheRelationShipBetweenAnOriginal.ogg", "To find out the relationship between an original and an inverted interval,", 14503, 14597},  // 151
    {"TuvkoWeHaveToPutThemInRelation.ogg", "we have to put them in relation.", 14598, 14643},  // 152
    {"TuvkoByTurningTheNotesAroundTheMiddle.ogg", "By turning the notes around the middle note,", 14684, 14737},  // 153
    {"TuvkoWeGetAViewOnThe.ogg", "we get a view on the inverted world.", 14738, 14788},  // 154
    {"TuvkoWeHaveColoredTheStepsThat.ogg", "We have colored the steps that belong to the C Major scale: Blue.", 14829, 14932},  // 155
    {"TuvkoIfWeNowCompareTheColors.ogg", "If we now compare the colors of the two worlds,", 14933, 14999},  // 156
    {"TuvkoThenWeSeeFourBlue.ogg", "we see four blue full-length lines.", 15040, 15131},  // 157
    {"TuvkoThatMeansTheseFourIntervals.ogg", "That means these four intervals can be inverted and will still have their inverted note in the C Major scale", 15132, 15276},  // 158
    {"TuvkoTheQualityForIntervalsThatStay.ogg", "The quality of intervals that fulfill this criteria is called: Perfect.", 15277, 15391},  // 159
    {"TuvkoSoWeCanCompleteThe.ogg", "So we can complete the interval names for following intervals:", 15392, 15486},  // 160
    {"TuvkoIntervalsWhichHave057.ogg", "Intervals, which have 0, 5, 7, and 12 half-steps", 15487, 15619},  // 161
    {"TuvkoIntervalWith0.ogg", "Interval with 0 half-steps.", 15620, 15666},  // 162
    {"TuvkoPerfectUnison.ogg", "Perfect Unison", 15687, 15718},  // 163
    {"TuvkoIntervalWith5.ogg", "Interval with 5 half-steps.", 15814, 15857},  // 164
    {"TuvkoPerfectFourth.ogg", "Perfect Fourth", 15878, 15909},  // 165
    {"TuvkoIntervalWith7.ogg", "Interval with 7 half-steps.", 16005, 16054},  // 166
    {"TuvkoPerfectFifth.ogg", "Perfect Fifth", 16075, 16104},  // 167
    {"TuvkoIntervalWith12.ogg", "Interval with 12 half-steps.", 16200, 16245},  // 168
    {"TuvkoPerfectOctave.ogg", "Perfect Octave", 16266, 16299},  // 169
    {"TuvkoTheNamingPerfectCan.ogg", "The naming of perfect interval can also be looked at from a historical background:", 16395, 16501},  // 170
    {"TuvkoHistoricallyTheScalesWere.ogg", "Historically the scales were developed from physical laws", 16502, 16664},  // 171
    {"TuvkoThePerfectOctavePerfectFourth.ogg", "The Perfect Octave, Perfect Fourth and Perfect Fifth are very strong overtones of their fundamental.", 16665, 16795},  // 172
    {"TuvkoAndThusWereDeemedAs.ogg", "and thus were deemed as consonant sounds.", 16796, 16877},  // 173
    {"TuvkoTheRemainingIntervalsIn.ogg", "The remaining intervals in our C Major scale (or any Major scale for that matter)", 16878, 16990},  // 174
    {"TuvkoHaveOfCourseAQuality.ogg", "have, of course, a quality of Major.", 16991, 17059},  // 175
    {"TuvkoMajorSecond.ogg", "Major Second", 17100, 17127},  // 176
    {"TuvkoMajorThird.ogg", "Major Third", 17223, 17248},  // 177
    {"TuvkoMajorSixth.ogg", "Major Sixth", 17344, 17370},  // 178
    {"TuvkoMajorSeventh.ogg", "Major Seventh", 17466, 17493},  // 179
    {"TuvkoOnceWeHaveTheBasicInterval.ogg", "Once we have the basic interval number,", 17669, 17726},  // 180
    {"TuvkoTheIntervalsAreMorePrecisely.ogg", "the intervals are more precisely defined by the number of half-steps they contain.", 17727, 17836},  // 181
    {"TuvkoThereforeWeWillNowComplement.ogg", "Therefore we will now complement our C major scale", 17837, 17910},  // 182
    {"TuvkoWithTheFiveMissing.ogg", "with the five missing half-step numbers to get a chromatic scale.", 17911, 17994},  // 183
    {"TuvkoTheIntervalForOneHalfstep.ogg", "The interval for one half-step is missing.", 18195, 18255},  // 184
    {"TuvkoToDepictTheInterval.ogg", "To depict this interval", 18336, 18371},  // 185
    {"TuvkoWeWillTakeTheMajor.ogg", "we will take the Major interval", 18372, 18416},  // 186
    {"TuvkoAndLowerTheUpper.ogg", "and lower the upper note by a half-step", 18417, 18474},  // 187
    {"TuvkoWithAFlat.ogg", "with a flat.", 18475, 18503},  // 188
    {"TuvkoInThisWayWeKeep.ogg", "In this way we keep the interval number at 2,", 18504, 18572},  // 189
    {"TuvkoButTheIntervalIsNow.ogg", "but the interval is now only one half-step.", 18573, 18642},  // 190
    {"TuvkoSoWeHaveToChangeTheQuality.ogg", "So we have to change the quality", 18643, 18693},  // 191
    {"TuvkoFromMajorToMinor.ogg", "from Major to minor.", 18694, 18730},  // 192
    {"TuvkoWeDoTheSameSorTheThree.ogg", "We do the same for the missing three half-steps interval.", 18826, 18902},  // 193
    {"TuvkoWeWillTakeTheMajorInterval.ogg", "We will take the Major interval", 18983, 19026},  // 194
    {"TuvkoInThisWayWeKeepTheIntervalNumberAt3.ogg", "In this way we keep the interval number at 3,", 19114, 19182},  // 195
    {"TuvkoButTheIntervalIsNowOnly3.ogg", "but the interval is now only three half-steps", 19183, 19255},  // 196
    {"TuvkoSoTheQualityIsMinor.ogg", "So the quality is minor.", 19256, 19293},  // 197
    {"TuvkoIfYouThoughtYou.ogg", "If you thought you have got the interval naming here comes another exception:", 19469, 19577},  // 198
    {"TuvkoTheNoteThatLiesInThe.ogg", "The note that lies in the middle of the octave, has an interval size of six half-steps.", 19578, 19693},  // 199
    {"TuvkoSinceTheNoteIsIn.ogg", "Since the note is in the middle the inversion will be the same.", 19774, 19859},  // 200
    {"TuvkoButBecauseTheNoteDoes.ogg", "But because the note does not belong to the eight notes of the C major scale,", 19900, 20004},  // 201
    {"TuvkoTheIntervalIsNotCalled.ogg", "the interval is not called a perfect interval.", 20005, 20072},  // 202
    {"TuvkoButStillItGetsASpecialName.ogg", "But still it gets a special name:", 20073, 20128},  // 203
    {"TuvkoTriTone.ogg", "Tritone!", 20129, 20168},  // 204
    {"TuvkoAWholeToneIsTwoSemitones.ogg", "A whole tone is two semitones (or two half steps).", 20169, 20251},  // 205
    {"TuvkoSinceSixHalfstepsContain.ogg", "Since six half-steps contain 3 whole tones", 20252, 20326},  // 206
    {"TuvkoTheIntervalNameTritone.ogg", "the interval name, TriTone, is an abbreviation for three tones. (A tone meaning a whole tone for that matter)", 20327, 20512},  // 207
    {"TuvkoTheTriToneHasASpecial.ogg", "The TriTone has a special meaning in music:", 20513, 20576},  // 208
    {"TuvkoItIsConsideredAsAHarmonic.ogg", "It is considered as a harmonic and melodic dissonant sound.", 20597, 20676},  // 209
    {"TuvkoTheRestOfTheMissingIntervals.ogg", "The rest of the missing intervals have the quality of minor again.", 20801, 20885},  // 210
    {"TuvkoMinorSixth.ogg", "minor Sixth.", 21086, 21112},  // 211
    {"TuvkoMinorSeventh.ogg", "minor Seventh.", 21213, 21240},  // 212
    {"TuvkoWowButWeAreNotFinished.ogg", "Wow! But we are not finished yet.", 21427, 21496},  // 213
    {"TuvkoIfWeLookAtTheIntervalsIn.ogg", "If we look at the intervals in a different musical context, then the spelling of intervals is more complicated.", 21497, 21642},  // 214
    {"TuvkoYouWillFindDiminished.ogg", "You will find diminished and augmented intervals.", 21643, 21716},  // 215
    {"TuvkoForExampleInsteadOfSaying.ogg", "For example, instead of saying Tritone,", 21717, 21790},  // 216
    {"TuvkoYouCouldSayAugmentedFourth.ogg", "you could say augmented fourth or diminished fifth.", 21791, 21880},  // 217
    {"TuvkoAllThreeSpellingsStay.ogg", "All three spellings represent six half-steps.", 21881, 21961},  // 218
    {"TuvkoAndToMakeThingsMore.ogg", "And to make things more complicated, yes, there is a term .", 22002, 22112},  // 219
    {"TuvkoButItIsNotATritoneTheTerm.ogg", "But it is not a Tritone, the term is used in the quarter tone and other scales.", 22113, 22232},  // 220
    {"TuvkoForMoreInformationAboutSpelling.ogg", "For more information about spelling intervals", 22233, 22343},  // 221
    {"TuvkoSinceYouCanOnlyHear.ogg", "Since you can only hear the distance between two pitches,", 22344, 22423},  // 222
    {"TuvkoOrMorePreciselyTheRatio.ogg", "- or more precisely: The ratio between the frequencies -", 22424, 22498},  // 223
    {"TuvkoWeWillNotComplicateThings.ogg", "we will not complicate things further and stick to the C Major key", 22499, 22589},  // 224
    {"TuvkoAndUseTheIntervalQualities.ogg", "and use the interval qualities Perfect, Major, minor and Tritone in our exercises.", 22590, 22728},  // 225
    {"TuvkoASimplerWayWouldBeJust.ogg", "A simpler way would be just to name the number of half-steps between two notes.", 22729, 22833},  // 226
    {"TuvkoButThisWouldNotExpress.ogg", "But this would not express the musical context.", 22834, 22909},  // 227
    {"TuvkoTheIntervalNumberGetsDerived.ogg", "The interval number is derived from the number of lines and spaces an interval contains.", 22922, 23041},  // 228
    {"TuvkoTheNumberOfHalfstepsIsUsedTo.ogg", "The number of half-steps is used to assign the quality to an interval.", 23042, 23145},  // 229
    {"TuvkoNowItIsTimeForOurFirstInterval.ogg", "Now it is time for our first interval exercise.", 23146, 23222},  // 230
    {"TuvkoWestartVerySimple.ogg", "We start very simple:", 23223, 23262},  // 231
    {"TuvkoYouHaveToListenToARandom.ogg", "You have to listen to a random ascending interval from the framed choices.", 23263, 23360},  // 232
    {"TuvkoYourTaskIsToClickInsideTheFrame.ogg", "Your task is to click inside the frame in which the interval is.", 23361, 23450},  // 233
    {"TuvkoThatMeansYouOnlyHaveToDifferentiate.ogg", "That means you only have to differentiate,", 23451, 23515},  // 234
    {"TuvkoIfTheHeardIntervalHas.ogg", "if the heard interval has a small or a large distance between the notes.", 23516, 23622},  // 235
    {"TuvkoNowItIsYourTurn3.ogg", "Now it is your turn.", 23623, 23662},  // 236
    {"TuvkoYouProbablySolvedTheExercises.ogg", "You probably solved the exercises by listening only for the second note,", 24043, 24142},  // 237
    {"TuvkoAndDecidedIfTheSecondNoteWas.ogg", "and decided, if the second note was a high note then the interval must be in the box for the large pitch distances.", 24143, 24292},  // 238
    {"TuvkoThatIsTryingToSolveTheProblemW.ogg", "That is trying to solve the problem with absolute pitch recognition.", 24293, 24385},  // 239
    {"TuvkoThatIsOkayIfYouHaveAbsolute.ogg", "That is okay if you have absolute pitch.", 24386, 24449},  // 240
    {"TuvkoHoweverItIsNotTheRightWay.ogg", "However, it is not the right way.", 24450, 24513},  // 241
    {"TuvkoYouReallyShouldLearnToListenF.ogg", "You really should learn to listen for the ratio of the two pitches.", 24514, 24602},  // 242
    {"TuvkoThatIsYouShouldTryToKeep.ogg", "That is, you should try to keep the sound of the first note in your mind,", 24603, 24699},  // 243
    {"TuvkoAndWhenTheSecondNoteIsPlayed.ogg", "and when the second note is played listen for the new sound,", 24700, 24773},  // 244
    {"TuvkoThatGetsCreatedThroughTheInteractions.ogg", "that gets created through the interaction of the two pitches.", 24774, 24848},  // 245
    {"TuvkoTheBestWayIsOfCourseWhen.ogg", "The best way is of course, when you hum the first note during the play of the second note.", 24849, 24965},  // 246
    {"TuvkoInThisWayYouCanPhysicallyHearThe.ogg", "In this way you can physically hear the ratio between the two frequencies.", 24966, 25064},  // 247
    {"TuvkoInTheExercisesTheStartingNote.ogg", "In the exercises the starting note will be random, not always C.", 25065, 25176},  // 248
    {"TuvkoTheFrequencyRatiosBetween.ogg", "The frequency ratios between the two pitches - regardless of the first note -", 25177, 25287},  // 249
    {"TuvkoWillRevealTheNumberOf.ogg", "will reveal the number of half-steps between them.", 25288, 25366},  // 250
    {"TuvkoEverythingLiesInTheChange.ogg", "Everything lies in the change from one moment to the next.", 25367, 25442},  // 251
    {"TuvkoWhenThereIsNoChangeWe.ogg", "When there is no change, we will lose interest in the subject", 25443, 25525},  // 252
    {"TuvkoUntilItIsCompletelyFilteredOut.ogg", "until it is completely filtered out and recognized no more by the brain.", 25526, 25626},  // 253
    {"TuvkoThereforeChangeOfFrequencies.ogg", "Therefore change of frequencies will get our brain's attention.", 25627, 25712},  // 254
    {"TuvkoTheBrainWillTryToCaptureTheChange.ogg", "The brain will try to capture the change. One way is to merge the new sound with the old sound.", 25713, 25850},  // 255
    {"TuvkoThatIsProducingInteractions.ogg", "That is, producing interactions or ratios between the two sounds.", 25851, 25964},  // 256
    {"TuvkoDifferencesTellTheBrainWhatHas.ogg", "Differences tell the brain what has changed to the current situation.", 25965, 26071},  // 257
    {"TuvkoThisRelativeChangeIsWhatWeAre.ogg", "This relative change is what we are looking for,", 26072, 26139},  // 258
    {"TuvkoNotTheAbsoluteSituation.ogg", "not the absolute situation.", 26140, 26191},  // 259
    {"TuvkoIfWeCanExtractTheChangeAs.ogg", "If we can extract the change as ratios, then we can build and expand on known patterns", 26192, 26320},  // 260
    {"TuvkoByApplyingTheseDifferentiating.ogg", "by applying these differentiating traits to any starting situation.", 26321, 26426},  // 261
    {"TuvkoIfYouAreABeginnerThenIfYouThought.ogg", "If you are a beginner, then, if you thought that learning intervals with harmonic intervals is easier,", 26427, 26553},  // 262
    {"TuvkoSinceYouCanHearTheRatiosAnd.ogg", "- since you can hear the ratios and don't have to build the interactions yourself - then you are mistaken.", 26554, 26691},  // 263
    {"TuvkoBecauseAsABeginnerYouAreMissing.ogg", "Because - as a beginner - you are missing the references.", 26692, 26786},  // 264
    {"TuvkoToLearnToListenForTheDifferebces.ogg", "To learn to listen for the differences, it is better to go actively through the process", 26787, 26901},  // 265
    {"TuvkoOfBuildingTheInteractions.ogg", "of building the interactions.", 26902, 26950},  // 266
    {"TuvkoThereforeWeWillStartIntervalLearning.ogg", "Therefore, we will start our interval learning with melodic intervals.", 26951, 27048},  // 267
    {"TuvkoYesThisForcesYouToBuildThe.ogg", "Yes, this forces you to build the interactions yourself.", 27049, 27148},  // 268
    {"TuvkoHoweverItIsEasierToRemember.ogg", "However it is easier to remember and build a reference with consecutively played single notes", 27149, 27276},  // 269
    {"TuvkoThanWithSimultaneouslyPlayed.ogg", "than with simultaneously played notes.", 27277, 27352},  // 270
    {"TuvkoButRememberAsDorvelian.ogg", "On the other hand, remember: it may be better to start slowly.", 27353, 27560},  // 271
    {"TuvkoInTheNextLessonWeWillIntroduceYou.ogg", "In the next lesson we will introduce you to our interval learning method: The Interval Overtone Method.", 27561, 27693},  // 272
    {"TuvkoYouWillBeGuidedFromSimpleMelodic.ogg", "You will be guided from simple melodic intervals, through listening to harmonic intervals, to compound harmonic intervals.", 27694, 27883},  // 273
    {"TuvkoFirstOne.wav", "One", 934, 946},  // 274
    {"TuvkoFirstTwo.wav", "Two", 947, 960},  // 275
}};

const NarrationClip& narrationClip(int32_t number) {
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::intervals_intro
