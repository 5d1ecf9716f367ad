// Recursive calls: fib(27) makes about 630,000 calls of a user-defined function.
function fib(n) {
    if (n < 2) {
        return n;
    }
    return fib(n - 1) + fib(n - 2);
}
console.log(fib(27));
