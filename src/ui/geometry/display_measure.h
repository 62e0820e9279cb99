#pragma once
// The screen as the start-up display checks see it. The checks were made for
// device pixels: the dots per inch the user set, and the desktop in pixels.
// Under the toolkit's high-DPI scaling windows are laid out in larger units
// that already grow them by the scaling: a check asks in device pixels, and a
// window that fits gets the size the check gives for the layout units. Without
// scaling both units are the same and the checks work as they always did.
struct DisplayMeasure {
  int twips = 15;  // 1440 over the dots per inch the user set (15 at 96)
  int desktopWidth = 0;  // the primary desktop in device pixels
  int desktopHeight = 0;
  double layoutScale = 1.0;  // device pixels per layout unit

  // A length in device pixels in layout units, rounded to the nearest.
  int InLayoutUnits(int devicePixels) const;
  // Twips per layout unit (15 when the scaling makes up for the dots per inch).
  int LayoutTwips() const;
};

// The primary screen now.
DisplayMeasure MeasureDisplay();
