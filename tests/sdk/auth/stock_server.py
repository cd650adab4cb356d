"""A standard call server that fails every call: the status, its message and a correlation id, sent as trailers.

    stock_server.py CERTIFICATE KEY PORT_FILE

Writes the port that it took to PORT_FILE and serves until its standard input closes.
"""
import sys
import threading

import grpc


class FailEverything(grpc.GenericRpcHandler):
    def service(self, handler_call_details):
        def fail(request, context):
            context.set_trailing_metadata((("x-error-correlation-id", "stock-correlation-7"),))
            context.abort(grpc.StatusCode.NOT_FOUND, "Nothing is served here")

        return grpc.unary_unary_rpc_method_handler(fail)


def main():
    certificate_file, key_file, port_file = sys.argv[1:4]
    with open(certificate_file, "rb") as certificate, open(key_file, "rb") as key:
        credentials = grpc.ssl_server_credentials(((key.read(), certificate.read()),))
    server = grpc.server(thread_pool=__import__("concurrent.futures").futures.ThreadPoolExecutor(2))
    server.add_generic_rpc_handlers((FailEverything(),))
    port = server.add_secure_port("127.0.0.1:0", credentials)
    server.start()
    with open(port_file + ".partial", "w") as output:
        output.write(str(port))
    __import__("os").rename(port_file + ".partial", port_file)
    threading.Thread(target=lambda: (sys.stdin.read(), server.stop(0)), daemon=True).start()
    server.wait_for_termination()


if __name__ == "__main__":
    main()
