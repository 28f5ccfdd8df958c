#pragma once

// Registers the KOR-MX/16, KOR-SX/16, KOR-32, KOR-64/8, KOR-2 and DYM
// editors in the editor factory, so that the document makes them by the
// device's model text. A second call changes nothing.
void RegisterKorPanelEditors();
