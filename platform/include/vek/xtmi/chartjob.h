#pragma once

/// The arguments of a chart job: a request to print, scan or analyse a chart. They are alike for KSEL,
/// gradation and registration.
///
/// - `tray` is 1, 2, 11 to 14, or 21 to 23. Any other, such as 3, gives a fatal entry, and the job is still
///   run, from tray 1.
/// - `width` and `height` are in tenths of a millimetre, shorter side first: A3 is 2970 by 4200. Only an
///   exact match counts as one of the engine's standard sizes. All else goes to it unchecked, as a custom
///   size of two 16-bit numbers.
/// - `orientation` 0 tells the engine that the sheet is rotated, so that `height` takes the place of `width`.
///   With 1, or any other value, it lies as given.
/// - `processSpeed`, of a gradation calibration, is 0, 1 or 2, for the engine's speeds 1, 2 and 5. Any other
///   gives a fatal entry, and the job is still sent, with the engine's speed 0.
/// - `jobBlockField1` is the job's sheet count. It is not checked.
/// - A `slot`, `chart`, `sheet` or `position` outside the range that its server names gives a fatal entry.
///   The job is still sent, under a command word that names no chart, for the engine to refuse. Only
///   `startAutomaticKselRegistration` sends nothing then, and fails.
