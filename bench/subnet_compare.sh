#!/usr/bin/env bash
# Side-by-side speed of answering COUNT subnet questions from the command line, one process per
# question as a user asks them: quillbarn-cli subnet against python3's ipaddress (the same
# figures, and a split into at most 256 listed subnets), on random IPv4 and IPv6 networks.
#   bench/subnet_compare.sh [COUNT] [ROUNDS]   (default 300 and 5; QUILLBARN_BUILD_DIR selects
#   the build); the loops run in turn, ROUNDS times over (run_alternated).
# Ends by checking that both print the same lines for every network.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-300}"
rounds="${2:-5}"
source bench/compare_setup.sh

python3 -c '
import ipaddress, random, sys
random.seed(7)
for i in range(int(sys.argv[1])):
    v6 = i % 2 == 1
    bits = 128 if v6 else 32
    address = ipaddress.ip_address(random.getrandbits(bits)) if v6 else ipaddress.IPv4Address(random.getrandbits(32))
    prefix = random.randrange(0, bits - 1)
    split = min(bits, prefix + random.randrange(1, 12))
    print(f"{address}/{prefix} {split}")
' "$count" > "$work/networks.txt"
echo "questions: $count networks, half IPv6; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# The lines quillbarn-cli prints, made by ipaddress.
subnet_py='import ipaddress, itertools, sys
net = ipaddress.ip_network(sys.argv[1], strict=False)
new = int(sys.argv[2])
v6 = net.version == 6
small = net.num_addresses <= 2
lines = [("网络地址:", net.network_address), ("CIDR:", net.with_prefixlen),
         ("子网掩码:", net.netmask), ("通配符掩码:", net.hostmask)]
if not v6: lines.append(("广播地址:", "无" if small else net.broadcast_address))
lines += [("第一个可用地址:", net.network_address + (0 if small else 1)),
          ("最后一个可用地址:", net.broadcast_address - (0 if small or v6 else 1)),
          ("地址总数:", net.num_addresses),
          ("可用主机数:", net.num_addresses - (0 if small else 1 if v6 else 2)),
          ("子网数量:", 2 ** (new - net.prefixlen))]
for i, sub in enumerate(itertools.islice(net.subnets(new_prefix=new), 256)):
    lines.append((f"子网 {i + 1}:", sub))
print("\n".join(f"{label} {value}" for label, value in lines))
if new - net.prefixlen > 8: print("仅列出前 256 个子网")'

# all NAME OUTPUT COMMAND...: puts the loop of COMMAND over every question, in turn, on the list
# that run_alternated times.
all() {
  local name="$1" output="$2"
  shift 2
  add_run "$name" "$work/networks.txt" "$work/$output" bash -c '
    command=("$@")
    while read -r network split; do "${command[@]}" "$network" "$split"; done' _ "$@"
}

quillbarn_subnet() { "$cli" subnet "$1" --split "$2"; }
export cli
export -f quillbarn_subnet

all "quillbarn-cli subnet --split" q.txt quillbarn_subnet
all "python3 ipaddress" py.txt python3 -c "$subnet_py"
run_alternated "$rounds"
echo "(each run asks all $count questions, one process each)"
echo

cmp -s "$work/q.txt" "$work/py.txt" && echo "all networks: same lines" || echo "networks: DIFFERENT lines"
