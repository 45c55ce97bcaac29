# Front door: `make run` plays, `make test` checks. Both install what is missing first.
.PHONY: deps build run test asan package bench screenshots clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

# Only the game and what it is made of: no test, measurement or packaging tool.
run: deps
	cmake --preset default
	cmake --build --preset default --target tarvel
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

# The measurements and the screenshot tool are built only on request (TARVEL_WERKZEUGE): each
# script switches them on and builds what it runs.
bench: deps
	bash scripts/bench/bench.sh

screenshots: deps
	bash scripts/screenshots.sh

clean:
	rm -rf build
