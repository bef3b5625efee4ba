// The owner of a precompiled header shared by several targets.
