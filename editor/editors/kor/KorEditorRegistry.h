#pragma once

// Makes the KOR and DYM panel editors known to the editor factory, so that
// the document and the programming steps make them by model text. Calling
// it again changes nothing.
void RegisterKorEditors();
