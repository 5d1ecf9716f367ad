"""A HEAD request that fails reports like the others, on standard error too."""
import fixture

fixture.emit(r'''
print("before");
print(httpHead("CLOSED/echo"));
print("not reached");
''')
