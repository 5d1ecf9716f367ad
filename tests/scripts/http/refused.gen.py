"""A refused connection: one line on standard error, one ERROR without a line number,
no value, and the run stops there."""
import fixture

fixture.emit(r'''
print("before");
print(httpGet("CLOSED/echo"));
print("not reached");
''')
