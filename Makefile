# Front door: `make run` plays, `make test` checks. Both install what is missing first.
.PHONY: deps build run test asan package bench screenshots clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/app/tarvel

test: build
	ctest --preset default

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The Debian package, in build/default: tarvel_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

bench: build
	bash scripts/bench/bench.sh

screenshots: build
	bash scripts/screenshots.sh

clean:
	rm -rf build
