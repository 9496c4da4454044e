#include "lessons/absolute_pitch/narration_table.h"

#include "lessons/absolute_pitch/script.h"

namespace vm::absolute_pitch {

namespace {

// The clips' files and the words the teacher says, narration k as element
// k - 1. Clips 22 and 35 are loaded but never played.
constexpr std::array<NarrationLine, kNarrationCount> kNarrationLines{{
    {"TuvkoDingDong.ogg", ""},  // 1
    {"TuvkoIAmTuvko.ogg", "I'm Tuvko."},  // 2
    {"TuvkoDidYouKnowThat.ogg", "Did you know that it's easier for singers than instrumentalists to acquire absolute pitch?"},  // 3
    {"TuvkoLetMeDemonstrateIt.ogg", "Let me demonstrate:"},  // 4
    {"TuvkoIfYouSingFromTime.ogg", "If you sing from time to time, the following activity will not be challenging."},  // 5
    {"TuvkoTheNoteOnTheBottom.ogg", "The note on the bottom of the staff"},  // 6
    {"TuvkoWillGoUpAndDown.ogg", "will go up and down with the pitch of your voice."},  // 7
    {"TuvkoHumAnyNoteYouFeel.ogg", "Hum any note you feel comfortable with."},  // 8
    {"TuvkoWatchTheNoteYouSing.ogg", "Watch the note you sing on the staff and try to hold it in one place for a short time, at least 1.5 seconds."},  // 9
    {"TuvkoWhenTheMicrophoneAppears.ogg", "When the microphone appears on the left side,"},  // 10
    {"TuvkoBeginHummingYourNote.ogg", "begin humming your note."},  // 11
    {"TuvkoOkayInOrderToContinue.ogg", "Okay, in order to continue,"},  // 12
    {"TuvkoLetUsAssumeYou.ogg", "let's assume you hummed the note C sharp 4."},  // 13
    {"TuvkoICouldNotDetermineAPitch.ogg", "I could not determine a pitch; maybe you did not hold the note long enough?"},  // 14
    {"TuvkoHumAgain.ogg", "Hum again, keep the pitch stable for at least 1.5 seconds."},  // 15
    {"TuvkoOkayLetUsMoveTheNote.ogg", "Okay. Let's move the note you just sang"},  // 16
    {"TuvkoToTheLeftSide.ogg", "to the left side."},  // 17
    {"TuvkoNowHumTheSameNote.ogg", "Now, hum the same note again!"},  // 18
    {"TuvkoAsASingerYou.ogg", "If you are a singer you will likely not have difficulty repeating the same note."},  // 19
    {"TuvkoOkayItIsYourTurn.ogg", "Okay, it is your turn again. Sing the same note."},  // 20
    {"TuvkoOkayLetUsAssumeYouHummedTheNoteAgain.ogg", "Okay, in order to continue, let's assume you hummed the same note again."},  // 21
    {"TuvkoSoWeCanContinue1.ogg", "So we can continue."},  // 22
    {"TuvkoTryToHumAgainTakeANote.ogg", "Hum again. Pick a note you feel comfortable humming"},  // 23
    {"TuvkoOkayLetUsCompareTheTwoNotes.ogg", "Now, let's compare the two notes."},  // 24
    {"TuvkoVeryGood1.ogg", "Very good!"},  // 25
    {"TuvkoUnfortunatelyYouDidNotSingTheSame.ogg", "Unfortunately, you did not sing the same note."},  // 26
    {"TuvkoTryAgainAndTry.ogg", "Try again, singing and holding the note for a while longer."},  // 27
    {"TuvkoChooseANoteYouCan.ogg", "Choose a note you can comfortably hum so you can easily repeat that note."},  // 28
    {"TuvkoIDidLetYouRepeat.ogg", "I asked you to repeat the same note in this activity,"},  // 29
    {"TuvkoSinceConsistencyIs.ogg", "because consistency is a requirement for the next activity."},  // 30
    {"TuvkoIRecognizedYourInitial.ogg", "I recognized your initial note as:"},  // 31
    {"TuvkoNowInsteadOfAsking.ogg", "Now, instead of asking you to repeat that note again"},  // 32
    {"TuvkoIAskYouToHum.ogg", "I'd like you to hum the written note:"},  // 33
    {"TuvkoStartHummingThe.ogg", "Start humming this note!"},  // 34
    {"TuvkoOkayLetUsAssumeYou.ogg", "Okay, let's assume you hummed the written note."},  // 35
    {"TuvkoOneOfTheCriteria.ogg", "One of the criteria for absolute pitch is, according to Wikipedia:"},  // 36
    {"TuvkoAccuratelySingANamed.ogg", "Accurately sing a named pitch without an external reference."},  // 37
    {"TuvkoHmmMaybeItWas.ogg", "Hmm, maybe the pitch was not so accurate;"},  // 38
    {"TuvkoLetUsDoTheComparisson.ogg", "Let's do a comparison:"},  // 39
    {"TuvkoInsteadOfYourInitially.ogg", "Instead of your initially recognized note, I will now display the note in standard notation,"},  // 40
    {"TuvkoYouWereClosest.ogg", "You were closest to it when you started the activity."},  // 41
    {"TuvkoYouHavePartiallyAbsolute.ogg", "Congratulations! You have partially attained absolute pitch!"},  // 42
    {"TuvkoNowIWillUseTheOfficial.ogg", "Now, I will use the written notation,"},  // 43
    {"TuvkoThatMeansANoteWillAlways.ogg", "which means a note will always be:"},  // 44
    {"TuvkoOnALine.ogg", "on a line"},  // 45
    {"TuvkoOrInASpace.ogg", "or in a space,"},  // 46
    {"TuvkoButNotSomewhere.ogg", "not anywhere in between."},  // 47
    {"TuvkoInAdditionToTheOfficial.ogg", "In addition to the standard notation, I will put a red dot where the defined pitch or frequency for that note is located."},  // 48
    {"TuvkoNowIMakeAGreenLine.ogg", "Now, you see a green line towards your repeated note,"},  // 49
    {"TuvkoWhichStillHasTheRed.ogg", "which still has the red dot in the middle of the note."},  // 50
    {"TuvkoThatIsYourNoteIs.ogg", "So, your note is displayed around the frequency you hummed."},  // 51
    {"TuvkoIWillNowMakeABlue.ogg", "Now you see a blue line, extended from your red dot towards the notated pitch."},  // 52
    {"TuvkoInThisWayWeCanSeeHowMuchYour.ogg", "In this way you can see how much your pitch deviated from the notated pitch."},  // 53
    {"TuvkoIfTheLinesMeetExactly.ogg", "If the lines meet exactly, you were within 20 cents of the notated pitch."},  // 54
    {"TuvkoInOurMusicSystemTheDeviation.ogg", "In the Western music system, the deviation is expressed in cents."},  // 55
    {"TuvkoADeviationOf100.ogg", "A deviation of 100 cents means a half step off from the notated pitch."},  // 56
    {"TuvkoAHalfStepOrSemitone.ogg", "A half step, or semitone, is the smallest possible interval,"},  // 57
    {"TuvkoOrTheSmallestDistanceBetweenTwo.ogg", "or smallest distance, between two notes, as depicted in Western music notation."},  // 58
    {"TuvkoHereIsYourDeviation.ogg", "Here is your deviation in cents."},  // 59
    {"TuvkoDoNotWorryIfYou.ogg", "Okay, do not worry if you were well off the mark."},  // 60
    {"TuvkoMoreImportantIsConsistancy.ogg", "Consistency is more important!"},  // 61
    {"TuvkoIfYouAreAbleToReproduce.ogg", "If you are able to reproduce one sound consistently, that is, to sing the same pitch without external reference,"},  // 62
    {"TuvkoYouCanUseThisPitch.ogg", "then you can use this pitch as a reference point to identify other pitches."},  // 63
    {"TuvkoOtherCriteriaForAbsolute.ogg", "Other criteria for defining whether one has absolute pitch, as listed in Wikipedia, are:"},  // 64
    {"TuvkoIdentifyByNameIndividual.ogg", "Identify by name individual pitches, for example A, B, C, played on various instruments."},  // 65
    {"TuvkoNameTheKeyOfAGivenPiece.ogg", "Name the key of a given piece of tonal music just by listening, without reference to an external tone."},  // 66
    {"TuvkoIdentifyAndNameAll.ogg", "Identify and name all the tones of a given chord or other tonal mass."},  // 67
    {"TuvkoNameThePitchesOfCommon.ogg", "Name the pitches of common everyday sounds, such as car horns and alarms."},  // 68
    {"TuvkoPrettyAmbitious.ogg", "This is a fairly ambitious list of skills!"},  // 69
    {"TuvkoOfCourseYouFulfolled.ogg", "You have already fulfilled the above list only for one criteria and one pitch."},  // 70
    {"TuvkoNeverthelessItIsAGood.ogg", "This is a good start."},  // 71
    {"TuvkoHoweverIfIAskYouTomorrow.ogg", "Now, say I ask you tomorrow to hum the same note again."},  // 72
    {"TuvkoYouWillProbaly.ogg", "You will probably not hum exactly the same note."},  // 73
    {"TuvkoBecauseYouAreInADifferent.ogg", "Perhaps either because you are in a different mood,"},  // 74
    {"TuvkoAndYourVoiceMuscles.ogg", "or your vocal muscles are differently pre-tensed."},  // 75
    {"TuvkoYetTheNoteStillWill.ogg", "Yet the note will likely still be near to the note you hummed today."},  // 76
    {"TuvkoThisHitOrNearHit.ogg", "This hit or near-hit is a good starting point from which to acquire absolute pitch."},  // 77
    {"TuvkoIfYouCanSing.ogg", "And if you can sing a named note without external reference,"},  // 78
    {"TuvkoItGetsEasyToFulfill.ogg", "it's not too difficult to acquire the remainder of the skills."},  // 79
    {"TuvkoTheMoreComplexTasks.ogg", "The more complex tasks, like identifying the key of a given piece"},  // 80
    {"TuvkoOrNameTheTonesOf.ogg", "or naming the notes of a given chord"},  // 81
    {"TuvkoAreAllBasedOn.ogg", "are all based on the same listening skills:"},  // 82
    {"TuvkoSingingAPitchAccuratelyInvolves.ogg", "Singing a pitch accurately involves automatic listening skills."},  // 83
    {"TuvkoToSolvrTheMoreComplexTasks.ogg", "To solve the more complex tasks,"},  // 84
    {"TuvkoInAdditionToTheImportant.ogg", "in addition to the important listening skill,"},  // 85
    {"TuvkoTheKnowledgeOfMusic.ogg", "requires some knowledge of music theory."},  // 86
    {"TuvkoHoweverItIsEasierToFeel.ogg", "However, it is easier to feel the key than to find it through analysis."},  // 87
    {"TuvkoAsYouGoDeeper.ogg", "As you go deeper into the recognition process, you will start to hear intervals and chords."},  // 88
    {"TuvkoFinallyYouWillStart.ogg", "Finally, you will start to predict chords, because of the expectations from the chord progression rules."},  // 89
    {"TuvkoThatIsThePointWhere.ogg", "That is the point where you can feel the key."},  // 90
    {"TuvkoAsYouCanSeeYou.ogg", "As you can see, you must improve the basic listening skills."},  // 91
    {"TuvkoSoAsASingerYouCan.ogg", "If you are a singer, you can begin improving your absolute pitch abilities"},  // 92
    {"TuvkoByMakingYourNearHits.ogg", "by turning your near-hits into hits."},  // 93
    {"TuvkoThatIsYouSouldTrain.ogg", "In training these skills, relax or tense the vocal cords, so that the activity is independent of your mood or current stress level."},  // 94
    {"TuvkoInThisWayYouCanAlways.ogg", "In this way you can always produce the same pre-tension, and comfortably sing the desired note accurately."},  // 95
    {"TuvkoOverAndOverAgain.ogg", "over and over again."},  // 96
    {"TuvkoThisActionWillAutomatically.ogg", "This learned ability, or action, will automatically trigger the inner ear,"},  // 97
    {"TuvkoSinceTheBrainWillCompare.ogg", "since the brain will compare the outcome with the sound heard in your ear."},  // 98
    {"TuvkoIfThatSoundsMore.ogg", "If that sounds more like Yoga than singing,"},  // 99
    {"TuvkoYesItIsAConcentrated.ogg", "it is. For a concentrated and relaxed state of the mind"},  // 100
    {"TuvkoWhixhAllowsYouToControl.ogg", "allows you to control your muscles best."},  // 101
    {"TuvkoLikeAnyProfessionalSports.ogg", "Like any professional athlete, you use your brain to focus on your goal."},  // 102
    {"TuvkoToGetTheBestResults.ogg", "In order to get the best results,"},  // 103
    {"TuvkoYouHaveToRemember.ogg", "you have to remember, imagine, and aim ahead,"},  // 104
    {"TuvkoTheStateOfYourMuscels.ogg", "so that your vocal muscles produce precisely the desired sound."},  // 105
    {"TuvkoHowToImproveYourAural.ogg", "Lesson 2, Instructions, will explain how you can improve your aural memory using the Dererar Ezerar method."},  // 106
    {"TuvkoButWhatIfITell.ogg", "But before you go on to that lesson: I'm going to tell you something: Everybody has perfect pitch!"},  // 107
    {"TuvkoLetMeProveIt.ogg", "Let me prove it to you:"},  // 108
    {"TuvkoAbsolutePitchIsRelated.ogg", "Absolute pitch is related to a system of tuning notes in relation to each other."},  // 109
    {"TuvkoOurWesternMusicUses.ogg", "Western music uses the equal-tempered system, organized on a scale that divides an octave, a pattern of 8 pitches, into 12, equally measured, half steps."},  // 110
    {"TuvkoNoteThatEveryHalfStep.ogg", "Thus every half step is one twelfth of an octave."},  // 111
    {"TuvkoButThereAreManyOther.ogg", "However, there are many other tuning systems besides the equal-tempered, 12 tone system:"},  // 112
    {"TuvkoForExampleWikipedia.ogg", "For example, Wikipedia lists, among other systems, the following three tonal, equal-tempered systems:"},  // 113
    {"TuvkoNineTeenTwentyFour.ogg", "19, 24, or 31 tone equal temperament."},  // 114
    {"TuvkoThatIsTheOctave.ogg", "For these the octave is divided into 19, 24, or 31 equal steps."},  // 115
    {"TuvkoForExampleA19.ogg", "So, a 19 tone, equal-temperament scale would look like this:"},  // 116
    {"TuvkoNoticeThatTherAreNow.ogg", "Notice the additional steps in this scale"},  // 117
    {"TuvkoOrFlatted.ogg", "for the flatted"},  // 118
    {"TuvkoAndSharpedNotes.ogg", "for the flatted and sharped notes."},  // 119
    {"TuvkoInAdditionAnotherInterval.ogg", "In addition, an interval other than the octave may be used to define the temperament."},  // 120
    {"TuvkoSoLetMeIntroduce.ogg", "For example, here's a new, simpler system:"},  // 121
    {"TuvkoTheTwoNoteSystem.ogg", "The two note system"},  // 122
    {"TuvkoActuallyItIsAOneTone.ogg", "Actually, it is a one tone equal temperament, and spanning the length of four octaves."},  // 123
    {"TuvkoWeWillWorkWith.ogg", "But uses only two notes:"},  // 124
    {"TuvkoALowNoteAnd.ogg", "A low note and a high note."},  // 125
    {"TuvkoToDepictTheNotes.ogg", "To depict these notes in written form, we will use the same grand staff"},  // 126
    {"TuvkoWeAreUsedTo.ogg", "used in the equal-tempered system."},  // 127
    {"TuvkoButWeWillUseIt.ogg", "But only as a notation system, the two note system does not know any notes on lines or spaces."},  // 128
    {"TuvkoToDistinguishTheSystem.ogg", "To distinguish the system further, I have filled the background with two colors;"},  // 129
    {"TuvkoTherAreOnlyTheseTwo.ogg", "and only these two note symbols are available:"},  // 130
    {"TuvkoALowNote.ogg", "A low note"},  // 131
    {"TuvkoAndAHighNote.ogg", "And a high note."},  // 132
    {"TuvkoIfYouDidNotHear.ogg", "If you did not hear the sounded low note, you likely are working on a laptop"},  // 133
    {"TuvkoTheBuiltInLoudspeakers.ogg", "whose built-in speakers reproduce low frequencies inaudibly."},  // 134
    {"TuvkoIfYouAreSerious.ogg", "To correct this, and if you are serious about ear training, you should connect a head set to your computer."},  // 135
    {"TuvkoSoNowLetUsMakeTheTest.ogg", "Now let's do the test, and see if you have absolute pitch in my simple two-note system."},  // 136
    {"TuvkoIWillRandomlyPlay.ogg", "I will randomly play one of the two notes."},  // 137
    {"TuvkoYourTaskIsToIdentify.ogg", "Your task is to identify the note by clicking on the low note or high note."},  // 138
    {"TuvkoListenToTheNoteAndThen.ogg", "Listen to the note and then click the appropriate button."},  // 139
    {"TuvkoIThinkYouPressed.ogg", "I think you pressed the wrong button by accident. Or intentionally?"},  // 140
    {"TuvkoPleasTryAgain2.ogg", "Please, try again!"},  // 141
    {"TuvkoExelenntIWillNotReapeat.ogg", "Excellent. I think you have got the idea:"},  // 142
    {"TuvkoYouHaveAbsolutePitch.ogg", "you have absolute pitch in our simple two-note system:"},  // 143
    {"TuvkoYouCanNameTheNote.ogg", "You can name the note without an external reference."},  // 144
    {"TuvkoHowEverInTheNextTest.ogg", "However in the next test I will play a note"},  // 145
    {"TuvkoWhichIsAWholeOctave.ogg", "a whole octave away from the written pitches."},  // 146
    {"TuvkoWhichYouThink.ogg", "Click the button of the pitch you think"},  // 147
    {"TuvkoThePitchIsNearer.ogg", "is nearest to one of the notated pitches of our two-note system."},  // 148
    {"TuvkoWrongButton.ogg", "Wrong button"},  // 149
    {"TuvkoHmmThisWasNotTo.ogg", "This was not too difficult."},  // 150
    {"TuvkoThePitchPositionOnThe.ogg", "The pitch position on the staff reveals"},  // 151
    {"TuvkoThatTheDistancesTo.ogg", "that the distances to the notated pitches in our system are quite large:"},  // 152
    {"TuvkoThreeOctaves.ogg", "three octaves"},  // 153
    {"TuvkoVersusOneOctave.ogg", "three octaves vs. one octave."},  // 154
    {"TuvkoICouldArgueThatAllFreqHigher.ogg", "Arguably all frequencies nearer to the higher note, or those pitches that fall in the light yellow area,"},  // 155
    {"TuvkoICouldArgueThatAllFreqLower.ogg", "Arguably all frequencies nearer the lower note, or those pitches that fall in the light blue area,"},  // 156
    {"TuvkoShouldBeAssignedToHigher.ogg", "should be assigned to the higher note,"},  // 157
    {"TuvkoShouldBeAssignedToTheLower.ogg", "should be assigned to the lower note,"},  // 158
    {"TuvkoAndNotesWhichAreHigher.ogg", "and notes that are higher"},  // 159
    {"TuvkoAndNotesWhichAreLower1.ogg", "and notes that are lower"},  // 160
    {"TuvkoInTheNextTestIWillGet.ogg", "The next test will be trickier: I will play a random note,"},  // 161
    {"TuvkoWhichIsOnlyASemitone.ogg", "which is only a semitone, or half step,"},  // 162
    {"TuvkoHigherOrLowerThanTheNote.ogg", "higher or lower than the note in the middle of our two notated pitches."},  // 163
    {"TuvkoTheMiddleNoteIsTwo.ogg", "The middle note is two octaves away from either the lower or higher note."},  // 164
    {"TuvkoThatMeansTheNoteI.ogg", "That means the note I will play,"},  // 165
    {"TuvkoWillOnlyBeASemitone.ogg", "will only be a semitone nearer to one of our notated pitches."},  // 166
    {"TuvkoCanYouStillAssignThePitch.ogg", "Can you still assign the pitch played to the corresponding note in our two note system?"},  // 167
    {"TuvkoYouMissedTheNote.ogg", "You missed the note."},  // 168
    {"TuvkoOkayWasItJustLuck.ogg", "Okay, was it just luck or were you really sure?"},  // 169
    {"TuvkoAnywayTheSameDifficultyTo.ogg", "In any case, to assign a pitch to a note name"},  // 170
    {"TuvkoWhichIsOffToANoteIn.ogg", "not within the 12 tone, equal-tempered system"},  // 171
    {"TuvkoIsAlsoDifficultFor.ogg", "is also difficult for people who have absolute pitch."},  // 172
    {"TuvkoInFactItMay.ogg", "In fact, in some cases it will be impossible. Why?"},  // 173
    {"TuvkoLetUsTakeACloser.ogg", "Let's take a closer look!"},  // 174
    {"TuvkoIfYouSoundAPitch.ogg", "If you sound a pitch of a notated pitch that lies exactly in the middle between two notes,"},  // 175
    {"TuvkoThenItIsImpossible.ogg", "then it is impossible to give one correct answer, since there are two solutions."},  // 176
    {"TuvkoOrIfTheSoundIsOnly.ogg", "Or if the sounded note is only a slight distance away from that middle frequency,"},  // 177
    {"TuvkoLetUsSayTheFrequency.ogg", "say, only 0.0000001 percent higher than a quarter-step,"},  // 178
    {"TuvkoThenTechnicallyYouCould.ogg", "then, technically, that note belongs to the higher note;"},  // 179
    {"TuvkoSinceTheHigherOfficial.ogg", "since the higher notated pitch, C sharp 4, is nearer to the sounded pitch."},  // 180
    {"TuvkoInOtherWordsTheSound.ogg", "In other words, the sound falls in the yellow band, which delimits the acceptable range of the note C sharp 4."},  // 181
    {"TuvkoHoweverOurEarIs.ogg", "However, our ears are not built to differentiate between such small deviations."},  // 182
    {"TuvkoOkayYouCouldJust.ogg", "Therefore, if you recognize the situation, your answer might be:"},  // 183
    {"TuvkoIRecognizeTheNoteTheSound.ogg", "I recognize the note, and the pitch is neither nearer the next lower nor the higher note,"},  // 184
    {"TuvkoThePitchIsInBetween.ogg", "but lies in between these two notes."},  // 185
    {"TuvkoSoWeCouldIntroduceNew.ogg", "We might introduce new pitches for sounds between the two notes"},  // 186
    {"TuvkoThisWouldGiveUsSmaller.ogg", "and narrow the colored bands around the frequencies of the notes."},  // 187
    {"TuvkoButThisAnswerDoes.ogg", "But this solution only shifts the problem."},  // 188
    {"TuvkoWhereIsTheLimitUntil.ogg", "It then becomes: How do we define the border when identifying a pitch in between a newly introduced note, and an old stock note?"},  // 189
    {"TuvkoInsteadOfAssigningIt.ogg", "When do we assign it to one or the other?"},  // 190
    {"TuvkoHoweverTheIdentifyingAnd.ogg", "However, the identifying and naming process would be more precise"},  // 191
    {"TuvkoBecausseWeAreIntroducing.ogg", "because we would introduce more possible answers in an octave than only 12 note names."},  // 192
    {"TuvkoNowThereAreTwelve.ogg", "Now, there would be 12 additional answers possible:"},  // 193
    {"TuvkoForExampleInBetweenCAndCSharp.ogg", "For example: a note would be called in between C and C sharp."},  // 194
    {"TuvkoButThenTheSameProblem.ogg", "But then the same problem arises for the borders around these additional notes:"},  // 195
    {"TuvkoWhereIsThePoint.ogg", "Where is the point"},  // 196
    {"TuvkoWhenWeWillAssignASound.ogg", "where we need not assign a sound,"},  // 197
    {"TuvkoNoMoreToTheNoteC.ogg", "to the note C,"},  // 198
    {"TuvkoButToTheNewNoteInBetween.ogg", "but instead assign it to the new note in between C and C sharp?"},  // 199
    {"TuvkoAllRightBackTo.ogg", "All right, back to our Western temperament, or equal-temperament system"},  // 200
    {"TuvkoWhichKnowsTheHalfstep.ogg", "where the half step is the smallest interval."},  // 201
    {"TuvkoWhatDoesTheAboveExperiment.ogg", "What does the above experiment tell us?"},  // 202
    {"TuvkoItGivesUsHints.ogg", "Well, it gives us hints about what we have to learn, to improve absolute pitch."},  // 203
    {"TuvkoTheMainFactor.ogg", "The main instruction is to sharpen our listening skills"},  // 204
    {"TuvkoSoWeCanBetter.ogg", "in order to better differentiate between two notes."},  // 205
    {"TuvkoWhenYouHaveToAssign.ogg", "When you have to assign a note name to a pitch,"},  // 206
    {"TuvkoTheTaskIsTheSame.ogg", "the task is the same, whether you have small bands, as in the quarter tone sample"},  // 207
    {"TuvkoOrBroadBands.ogg", "or broad bands, as in our two note system."},  // 208
    {"TuvkoToIllustrateTheDecision.ogg", "To illustrate the decision process I will use the two note system."},  // 209
    {"TuvkoDontLetYpouConfuseThat.ogg", "Don't let you confuse that the separation line for the two bands lies on middle C."},  // 210
    {"TuvkoThereIsNoMiddleC.ogg", "There is no middle C in the two note system. There is only:"},  // 211
    {"TuvkoAHighNoteEquivalent.ogg", "a high note, equivalent to C 6 in the equal tempered system,"},  // 212
    {"TuvkoAndALowNoteEquivalent.ogg", "and a low note, equivalent to C 2 in the equal tempered system."},  // 213
    {"TuvkoInThe2NoteSystem.ogg", "No other notes are in the two note system."},  // 214
    {"TuvkoLikewiseThereAreNoNotes.ogg", "Likewise there are no notes on the separation lines in the equal tempered system."},  // 215
    {"TuvkoTheDecisionProcessGoes.ogg", "The decision process goes as follows:"},  // 216
    {"TuvkoYouEitherHaveToRemember.ogg", "You either have to remember the frequency"},  // 217
    {"TuvkoIfTheLineBetween.ogg", "of the line between the bands"},  // 218
    {"TuvkoAndThenYouHaveToDecide.ogg", "and then you must decide,"},  // 219
    {"TuvkoIfTheSoundIsHigher.ogg", "if the sound is higher, and has to be assigned the upper note name,"},  // 220
    {"TuvkoOrLower.ogg", "or is lower, and has to be assigned the lower note name."},  // 221
    {"TuvkoOrYouHaveToRememberTheFreq.ogg", "Or, you must remember the frequencies"},  // 222
    {"TuvkoOfTheLower.ogg", "of the lower note"},  // 223
    {"TuvkoAbdHigherNote.ogg", "of the lower note and the higher note."},  // 224
    {"TuvkoAndThenDecide.ogg", "And then you must decide to which note"},  // 225
    {"TuvkoTheSoundIsNearer.ogg", "the sound is nearer."},  // 226
    {"TuvkoSinceWeAreUsedToListen.ogg", "In identifying pitches, we are accustomed to listening to the pitch played on a piano"},  // 227
    {"TuvkoAndOtherDistinctTuned.ogg", "or other distinctly-tuned instruments."},  // 228
    {"TuvkoItIsEasierToRemember.ogg", "It is easier to remember the pitches of notes"},  // 229
    {"TuvkoWhichWeHearAll.ogg", "we hear all the time"},  // 230
    {"TuvkoThanTheFrequenciesOf.ogg", "than the frequencies that separate the pitch bands,"},  // 231
    {"TuvkoWhichAreTheFlipping.ogg", "which are the flipping points for the decision to assign a sound to a particular note name."},  // 232
    {"TuvkoHoweverEearTrainingWithAPiano.ogg", "However, ear training with a piano is not very efficient,"},  // 233
    {"TuvkoSinceThePianoOnly.ogg", "in that the piano is tuned to half steps, and cannot produce pitches in between."},  // 234
    {"TuvkoToTrainTheAbilityToBetter.ogg", "To train the ability to better identify pitches that are not in tune with the equal temperament,"},  // 235
    {"TuvkoWeNeedAnInstrument.ogg", "we need an instrument that can produce pitches in between distinct half steps."},  // 236
    {"TuvkoAGoodInstrumentIs.ogg", "A good instrument is our voice."},  // 237
    {"TuvkoIfWeHavent.ogg", "If we haven't developed absolute pitch yet, we likely are off the notes."},  // 238
    {"TuvkoTheSolutionIs.ogg", "Therefore, the solution is: Learn to sing accurately."},  // 239
    {"TuvkoThatMeansYouHaveToLearn.ogg", "That means you have to learn to recognize pitch deviations."},  // 240
    {"TuvkoWhenSingingYouHaveTo.ogg", "In order to sing accurately, it is best to conceptualize a note in your head first,"},  // 241
    {"TuvkoBeforeYouCanSingTheNote.ogg", "before you attempt to sing the note."},  // 242
    {"TuvkoThatMeansYouMustListen.ogg", "In other words, listen to your inner ear."},  // 243
    {"TuvkoOnceThePitchIsInYour.ogg", "Once the pitch is in your imagination, you have to adjust your vocal cords to produce the desired sound."},  // 244
    {"TuvkoToBuildAnInnerEar.ogg", "To improve your inner ear, you must have external feedback"},  // 245
    {"TuvkoWhichGuidesYouTo.ogg", "that guides you in the right direction."},  // 246
    {"TuvkoToEvaluateYourInnerEar.ogg", "To evaluate your inner ear,"},  // 247
    {"TuvkoYouMustExpressYourConceptualized.ogg", "you will express your conceptualized pitch, by adjusting your vocal cords, in before and while singing."},  // 248
    {"TuvkoTheExternalFeedback.ogg", "The external feedback of our method will tell you how precisely you can remember and reproduce a tone."},  // 249
    {"TuvkoToGetAbsolutePitch.ogg", "To gain absolute pitch, you have to remember the pitches accurately."},  // 250
    {"TuvkoByGainingControl.ogg", "By gaining control over your voice muscles,"},  // 251
    {"TuvkoYourMindEnablesYou.ogg", "your mind enables you to hit the pitches of the notes, with precision."},  // 252
    {"TuvkoCombiningTheTwoPillars.ogg", "So, by combining the two pillars of absolute pitch,"},  // 253
    {"TuvkoConsistencyAndPrecision.ogg", "consistency and precision,"},  // 254
    {"TuvkoAndTakingTheBest.ogg", "and using our system, the best we know for memorizing,"},  // 255
    {"TuvkoWeHaveComeUp.ogg", "we have developed the following solution for training in absolute and relative pitch:"},  // 256
    {"TuvkoVelmaroc.ogg", "the Velmaroc."},  // 257
    {"TuvkoContinuedInTheNextLesson.ogg", "Continue with the next lesson: Instructions!"},  // 258
    {"TuvkoHmmmQuestionmark.wav", "Hmmm?"},  // 259
    {"TuvkoHi1.wav", "Hi,"},  // 260
    {"TuvkoNoteNameC.wav", "C"},  // 261
    {"TuvkoNoteNameCSharp.wav", "C sharp"},  // 262
    {"TuvkoNoteNameD.wav", "D"},  // 263
    {"TuvkoNoteNameDSharp.wav", "D sharp"},  // 264
    {"TuvkoNoteNameE.wav", "E"},  // 265
    {"TuvkoNoteNameF.wav", "F"},  // 266
    {"TuvkoNoteNameFSharp.wav", "F sharp"},  // 267
    {"TuvkoNoteNameG.wav", "G"},  // 268
    {"TuvkoNoteNameGSharp.wav", "G sharp"},  // 269
    {"TuvkoNoteNameA.wav", "A"},  // 270
    {"TuvkoNoteNameASharp.wav", "A sharp"},  // 271
    {"TuvkoNoteNameB.wav", "B"},  // 272
    {"TuvkoOctaveNumberOne.wav", "One"},  // 273
    {"TuvkoOctaveNumberTwo.wav", "Two"},  // 274
    {"TuvkoOctaveNumberThree.wav", "Three"},  // 275
    {"TuvkoOctaveNumberFour.wav", "Four"},  // 276
    {"TuvkoOctaveNumberFive.wav", "Five"},  // 277
    {"TuvkoOctaveNumberSix.wav", "Six"},  // 278
}};

}  // namespace

// Each clip's limits from the script rows that play it and the events of
// their pages: a clip that more than one row plays gets the shortest.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    std::array<NarrationClip, kNarrationCount> clips{};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        clips[i].fileName = kNarrationLines[i].fileName;
        clips[i].words = kNarrationLines[i].words;
    }
    std::array<NarratedScript, kPageCount> pages{};
    for (std::size_t p = 0; p < kPageCount; ++p) pages[p] = narratedScript(static_cast<Page>(p));
    fitClipsToScript(clips, pages, cueClips);
    return clips;
}();

const NarrationClip& narrationClip(int32_t number) {
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::absolute_pitch
