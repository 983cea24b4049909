# Makefile: shortcuts for the scripts, which do the work (they need nothing but bash).
.PHONY: play test build

play:
	@bash scripts/play.sh

test:
	@bash scripts/test.sh

build:
	@bash scripts/setup.sh
	@bash scripts/build.sh build
