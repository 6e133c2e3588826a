// Placeholder translation unit for targets whose sources all live in their libraries.
