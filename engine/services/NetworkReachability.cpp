/*
 * Answers whether the device has a usable network interface, from a process-wide state that holds
 * the forced-offline switch, an optional fake interface source and the last answer.
 * internetReachability looks at the switch first, then reuses an answer younger than one second,
 * and otherwise asks the fake source or the system. The system is asked over a routing socket,
 * with getifaddrs as the fallback when that gives no full answer. Both ways apply the same rule,
 * so a change to AnyUsable has to be repeated in UsableFromRoutingSocket.
 */
#include "engine/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <map>

namespace engine {
namespace {
struct State {
    bool offline = false;
    NetworkReachability::InterfaceSource source;
    bool cached = false;
    bool reachable = false;
    std::chrono::steady_clock::time_point checkedAt;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool NetworkReachability::AnyUsable(const std::vector<NetworkInterface>& interfaces) {
    for (const auto& i : interfaces)
        if (i.up && i.running && !i.loopback && i.hasAddress) return true;
    return false;
}

std::vector<NetworkInterface> NetworkReachability::SystemInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    // A failed call gives an empty list, which AnyUsable reads as unreachable.
    if (getifaddrs(&list) != 0) return out;
    // getifaddrs can list one interface several times, once per address, so entries are merged by
    // name: eth0 with an IPv4 and an IPv6 entry comes out as one.
    std::map<std::string, NetworkInterface> byName;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        i.up = i.up || (a->ifa_flags & IFF_UP);
        i.running = i.running || (a->ifa_flags & IFF_RUNNING);
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        // The address can be null or of another family, such as a packet-level one; neither
        // counts.
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6)) i.hasAddress = true;
    }
    freeifaddrs(list);
    for (auto& [name, i] : byName) out.push_back(std::move(i));
    return out;
}

namespace {

// The same rule as AnyUsable over the machine's interfaces, asked of the kernel's routing socket
// into buffers on the stack: the game asks every second and a frame may not take the heap.
// -1 when the socket does not answer (the caller asks getifaddrs instead).
int UsableFromRoutingSocket() {
    struct Link {
        int index;
        unsigned flags;
        bool address;
    };
    // Links beyond 256 are left out, and an address that belongs to one then finds no entry to
    // mark.
    Link links[256];
    int count = 0;
    auto find = [&](int index) -> Link* {
        for (int i = 0; i < count; ++i)
            if (links[i].index == index) return &links[i];
        return nullptr;
    };
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return -1;
    // Links first (their flags), then addresses (which link has one).
    auto dump = [&](unsigned short type) -> bool {
        struct {
            nlmsghdr header;
            rtgenmsg body;
        } request;
        std::memset(&request, 0, sizeof request);
        request.header.nlmsg_len = sizeof request;
        request.header.nlmsg_type = type;
        request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
        request.header.nlmsg_seq = type;
        request.body.rtgen_family = AF_UNSPEC;
        sockaddr_nl kernel;
        std::memset(&kernel, 0, sizeof kernel);
        kernel.nl_family = AF_NETLINK;
        if (::sendto(fd, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0)
            return false;
        // Aligned for nlmsghdr because the messages are read in place through pointers into the
        // buffer.
        alignas(nlmsghdr) char buffer[32768];
        // One dump can span several reads, so only NLMSG_DONE ends it well; running out of bytes
        // in one buffer just means reading again.
        for (;;) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            unsigned int left = static_cast<unsigned int>(got);
            for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
                if (h->nlmsg_type == NLMSG_DONE) return true;
                if (h->nlmsg_type == NLMSG_ERROR) return false;
                if (h->nlmsg_type == RTM_NEWLINK && h->nlmsg_len >= NLMSG_LENGTH(sizeof(ifinfomsg))) {
                    const auto* link = static_cast<const ifinfomsg*>(NLMSG_DATA(h));
                    if (!find(link->ifi_index) && count < static_cast<int>(std::size(links)))
                        links[count++] = {link->ifi_index, link->ifi_flags, false};
                } else if (h->nlmsg_type == RTM_NEWADDR && h->nlmsg_len >= NLMSG_LENGTH(sizeof(ifaddrmsg))) {
                    const auto* addr = static_cast<const ifaddrmsg*>(NLMSG_DATA(h));
                    if (addr->ifa_family == AF_INET || addr->ifa_family == AF_INET6)
                        if (Link* l = find(static_cast<int>(addr->ifa_index))) l->address = true;
                }
            }
        }
    };
    // The address pass can only mark links the first pass stored. If either pass fails, the whole
    // answer is -1 instead of a "no" drawn from half the data.
    const bool answered = dump(RTM_GETLINK) && dump(RTM_GETADDR);
    ::close(fd);
    if (!answered) return -1;
    for (int i = 0; i < count; ++i) {
        const Link& l = links[i];
        if ((l.flags & IFF_UP) && (l.flags & IFF_RUNNING) && !(l.flags & IFF_LOOPBACK) && l.address) return 1;
    }
    return 0;
}

}  // namespace

bool NetworkReachability::SystemReachable() {
    // 0 is a real answer, nothing usable, and is not asked again through getifaddrs; only -1 is.
    const int quick = UsableFromRoutingSocket();
    return quick >= 0 ? quick == 1 : AnyUsable(SystemInterfaces());
}

NetworkReachabilityState NetworkReachability::internetReachability() {
    State& s = S();
    // Tested ahead of the cache, so the switch works at once in both directions and leaves the
    // cached answer as it was.
    if (s.offline) return NetworkReachabilityState::NotReachable;
    const auto now = std::chrono::steady_clock::now();
    // An answer taken at 10.0 s serves a call at 10.9 s and is renewed by one at 11.0 s. The
    // steady clock keeps this true when the wall clock is changed.
    if (!s.cached || now - s.checkedAt >= std::chrono::seconds(1)) {
        s.reachable = s.source ? AnyUsable(s.source()) : SystemReachable();
        s.cached = true;
        s.checkedAt = now;
    }
    // The kind of interface is not looked at: whatever is usable is reported as local area
    // network.
    return s.reachable ? NetworkReachabilityState::ReachableViaLocalAreaNetwork : NetworkReachabilityState::NotReachable;
}

void NetworkReachability::SetForcedOffline(bool offline) { S().offline = offline; }
bool NetworkReachability::forcedOffline() { return S().offline; }

void NetworkReachability::SetInterfaceSource(InterfaceSource source) {
    S().source = std::move(source);
    // Without this, the previous source's answer could stand for up to another second.
    S().cached = false;
}

}  // namespace engine
