-- A mixed load on varko-server's services, as many players would cause it: 70 % reads of the
-- top ten, the world table, the chat and the statistics; 30 % writes of table rows, chat lines
-- and game reports. Every body is one the program sends.
local reads = {
   {"/acc", "crdvarkon=0"},
   {"/wt", "gid=803"},
   {"/wt", "gid=100"},
   {"/stat", "gid=803"},
}
local counter = 0

-- Each wrk thread draws its own random numbers.
local threads = 0
function setup(thread)
   threads = threads + 1
   thread:set("id", threads)
end
function init(args)
   math.randomseed(os.time() * 100 + (id or 0))
end

-- With VARKO_PACE_MS set, each connection waits that long on average after every reply, so that
-- 50 connections offer a steady rate (21 ms: about 2,000 requests a second) instead of as many as
-- the server can take. The wait is drawn between none and twice the mean, as players come
-- independently of each other: with one fixed wait, the replies that a wrk thread reads in one
-- pass start their next waits in the same millisecond, and the connections keep arriving in
-- bursts of dozens.
local pace = tonumber(os.getenv("VARKO_PACE_MS") or "")
if pace then
   delay = function() return math.random(0, 2 * pace) end
end

local function write_request()
   counter = counter + 1
   local kind = counter % 3
   if kind == 0 then
      return "/wt", "gid=803&nick=Bench" .. (counter % 50) .. "&city=Oslo&country=1-035&score=" ..
         math.random(-200, 1200) .. "&R7=M&R8=5.7f&R9=#&R10=#*"
   elseif kind == 1 then
      return "/wt", "gid=100&nick=Bench" .. (counter % 50) .. "&city=Oslo&country=1-035&score=1" ..
         "&R7=M&R8=5.7f&R9=12:00_13.12.2026_Varko&R10=Good_game_" .. counter .. "*"
   end
   return "/stat", "gid=803&R1=1&R2=0&R3=" .. math.random(0, 300) ..
      "&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"
end

request = function()
   local path, body
   if math.random(100) <= 70 then
      local r = reads[math.random(#reads)]
      path, body = r[1], r[2]
   else
      path, body = write_request()
   end
   return wrk.format("POST", path, {
      ["Content-Type"] = "application/x-www-form-urlencoded",
      ["User-Agent"] = "DiviZizazUzov",
   }, body)
end

local failures = 0
response = function(status, headers, body)
   if status ~= 200 or body == "no" then
      failures = failures + 1
   end
end

done = function(summary, latency, requests)
   local seconds = summary.duration / 1e6
   io.write(string.format("RESULT %.0f %.2f %.2f %.2f %d %d\n", summary.requests / seconds,
      latency:percentile(50) / 1000, latency:percentile(90) / 1000,
      latency:percentile(99) / 1000, summary.errors.connect + summary.errors.read +
      summary.errors.write + summary.errors.status + summary.errors.timeout, summary.requests))
end
