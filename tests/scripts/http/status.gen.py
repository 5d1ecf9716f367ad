"""An HTTP error status is no failure, and a redirect is not followed."""
import fixture

fixture.emit(r'''
let missing = httpGet("SERVER/missing");
print(missing["response_code"]);
print(missing["response_string"]);
print(missing["header_string"]);
let moved = httpGet("SERVER/redirect");
print(moved["response_code"]);
print(moved["response_string"]);
print(moved["header_string"]);
''')
