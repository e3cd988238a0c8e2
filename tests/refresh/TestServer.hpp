#pragma once

// A real HTTP server on 127.0.0.1 for the refresh tests, with replies that can be changed while
// it runs and a few ways to misbehave.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace corvane::testing {

class TestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // The handler is copied out under the lock and called after it is released. A handler that
        // blocks in `waitForRelease` needs this same mutex, so holding it here would deadlock.
        server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handler handler;
            {
                const std::lock_guard lock(mutex_);
                ++hits_[request.path];
                // Overwritten on each request, so only the most recent request's headers are kept
                // per path.
                headers_[request.path] = request.headers;
                auto found = handlers_.find(request.path);
                if (found != handlers_.end()) handler = found->second;
            }
            // Wakes any `waitForHits` caller so it can recheck the count that was just raised.
            changed_.notify_all();
            if (handler) {
                handler(request, response);
            } else {
                response.status = 404;
                response.set_content("not found", "text/plain");
            }
        });
        // Binding before the listener thread starts makes `port()` valid as soon as the
        // constructor returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The constructor then spins until `is_running()`, so a request sent right after
        // construction does not race the listener's start.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Release, then stop, then join. A handler still stuck in `waitForRelease` would otherwise
    // keep its thread busy for up to 30 s.
    ~TestServer() {
        releaseStalls();
        server_->stop();
        thread_.join();
    }

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }

    void handle(const std::string& path, Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }

    // A fixed reply.
    void serve(const std::string& path, int status, std::string body, std::string contentType = "application/json") {
        handle(path, [status, body = std::move(body), contentType](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(body, contentType.c_str());
        });
    }

    // Announces the whole length, sends the first half of `body`, then waits until released.
    void serveStallingHalfway(const std::string& path, std::string body) {
        handle(path, [this, body = std::move(body)](const httplib::Request&, httplib::Response& r) {
            r.status = 200;
            // The provider announces the full length. At offset 0 it writes half the body, which
            // is 1000 of 2000 bytes. On the next call it blocks until released and then returns
            // false, so the promised rest never arrives.
            r.set_content_provider(body.size(), "application/json",
                                   [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                       if (offset == 0) return sink.write(body.data(), body.size() / 2);
                                       waitForRelease();
                                       return false;
                                   });
        });
    }

    // Answers nothing until released (or for 30 s at most), then `status`.
    void serveAfterRelease(const std::string& path, int status = 500) {
        // No content is set, so once released the reply is just `status` with an empty body.
        handle(path, [this, status](const httplib::Request&, httplib::Response& r) {
            waitForRelease();
            r.status = status;
        });
    }

    int hits(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }

    int totalHits() const {
        const std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [path, count] : hits_) total += count;
        return total;
    }

    // Waits until at least `count` requests for `path` have arrived.
    bool waitForHits(const std::string& path, int count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        // `hits_[path]` inserts a zero entry for an unseen path, which is why this method is not
        // const. A zero entry does not change `totalHits`. Returns false if `count` is not reached
        // within `timeout`.
        return changed_.wait_for(lock, timeout, [&] { return hits_[path] >= count; });
    }

    // The value of a header of the last request for `path`, or empty.
    std::string lastHeader(const std::string& path, const std::string& name) const {
        const std::lock_guard lock(mutex_);
        auto found = headers_.find(path);
        if (found == headers_.end()) return {};
        auto header = found->second.find(name);
        return header == found->second.end() ? std::string() : header->second;
    }

    // `released_` is never reset, so every later stall returns at once.
    void releaseStalls() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    void waitForRelease() {
        std::unique_lock lock(mutex_);
        // The 30 s cap keeps a handler from blocking forever if nothing releases it. Whether it
        // ended by release or by timeout is ignored.
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return released_; });
    }

    std::unique_ptr<httplib::Server> server_;
    // `mutable` so the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, int> hits_;
    std::map<std::string, httplib::Headers> headers_;
    bool released_ = false;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace corvane::testing
