"""Pieces of the art build: sources, rasterising, packing, rigs and the name check."""
