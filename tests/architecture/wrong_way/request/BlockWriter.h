#pragma once
// A request-layer header, for the layering check's own test.
