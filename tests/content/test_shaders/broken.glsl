vec4 Surface(vec4 lit) { return undeclared; }
