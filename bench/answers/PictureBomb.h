#pragma once

/// Serves, on a loopback socket, a picture that declares one pixel and whose data unpack to a gigabyte, takes it as a
/// downloaded picture is taken, and prints the process's peak resident memory over it as
/// `answers_picture_bomb_peak_mb`. Run first, while the process holds little else. False when the picture was not
/// refused.
bool MeasurePictureBomb();
