"""Each function sends the method its name says, with and without a body.

Standard input (methods.in) holds text that must never be uploaded: the server echoes
the method and every body byte it received.
"""
import fixture

fixture.emit(r'''
/* Each line shows the status and the server's echo of the method and the body it received. */
function show(result) {
    print(result["response_code"]);
    print(result["response_string"]);
}
show(httpGet("SERVER/echo"));
show(httpGet("SERVER/echo", "q=1"));
show(httpPost("SERVER/echo"));
show(httpPost("SERVER/echo", "name=value"));
show(httpPut("SERVER/echo"));
show(httpPut("SERVER/echo", "put body"));
show(httpDelete("SERVER/echo"));
show(httpDelete("SERVER/echo", "gone"));
/* A HEAD request: no body received, none sent even when one is given; the headers say what the server saw. */
let head = httpHead("SERVER/echo");
print(head["response_code"]);
print("[" + head["response_string"] + "]");
print(head["header_string"]);
let headWithBody = httpHead("SERVER/echo", "never sent");
print("[" + headWithBody["response_string"] + "]");
print(headWithBody["header_string"]);
''')
