// Counting loop: 3,000,000 iterations of an addition and an increment.
let s = 0;
let i = 0;
while (i < 3000000) {
    s += i;
    i++;
}
console.log(s);
