#pragma once

class CVarcDoc;

// The process's one editor document, made on first use as the editor makes
// a new one: its system root and program folder lie in the scratch folder,
// its message boxes are answered silently and its console goes nowhere.
CVarcDoc& FuzzDocument();
