#pragma once
// The check the window registry makes before it opens a window: once the main
// window has switched it on (after its start-up checks), a window that reads
// the archive files does not open on a folder that fails the consistency
// check; one notice says so and offers the rebuild. Off again whenever the
// registry comes back to its start-up state (tests).

namespace karvel
{

void impostaControlloArchivi(bool attivo);

} // namespace karvel
