#pragma once

// Whether the product definition lists the flavor. Without a readable definition, none is listed.
bool IsListedFlavor(const char* flavor);
