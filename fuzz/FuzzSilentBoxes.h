#pragma once

// Message boxes of the code under test are answered as a user would with
// the box's first button, without output: installed once per process.
void FuzzAnswerBoxesSilently();
