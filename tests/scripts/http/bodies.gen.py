"""What a body is: sent whole past a zero byte, a number as its text, a body without a
value as no body at all; it is evaluated before the address. Also the result table's keys."""
import fixture

fixture.emit(r'''
function show(result) {
    print(result["response_code"]);
    print(result["response_string"]);
}
function nothing() {
    let unused = 1;
}
function address() {
    print("address evaluated");
    return "SERVER/echo";
}
function body() {
    print("body evaluated");
    return "b";
}
show(httpPost("SERVER/echo", "a" + cha(0) + "b" + cha(0)));
show(httpPut("SERVER/echo", "x" + cha(0) + cha(255) + "\\y"));
show(httpPost("SERVER/echo", 42));
show(httpPost("SERVER/echo", nothing()));
show(httpGet("SERVER/echo", nothing()));
show(httpPost(address(), body()));
/* The table holds exactly the four entries; the elapsed time is a number of seconds. */
let result = httpGet("SERVER/echo");
print(count(result));
print(isNumberType(result["response_code"]), isNumberType(result["elapsed"]), result["elapsed"] >= 0);
print(isStringType(result["response_string"]), isStringType(result["header_string"]));
print(left(result["header_string"], 15));
''')
