"""The command lines of the developers' programs, as seen from outside. Run it in the build folder."""

import subprocess
import unittest

# Each program with arguments that it must refuse before it starts any work.
REFUSED = {
    "./fornelo-server": [["abc"], ["--port", "1"]],
    "./fornelo-monkey": [[], ["1"], ["abc", "10"], ["1", "abc"], ["1", "0"], ["1", "-5"], ["-1", "10"],
                         ["1", "10", "extra"]],
    "./fornelo-fuzzer": [[], ["no_such_reader", "1", "1"], ["notice", "abc", "1"],
                         ["notice", "1", "abc"], ["notice", "1", "-1"], ["notice", "-1", "1"]],
}


class ToolsTest(unittest.TestCase):
    def run_program(self, command):
        return subprocess.run(command, input="", text=True, capture_output=True, check=False,
                              timeout=60)

    def test_help_is_on_standard_output(self):
        for program in REFUSED:
            result = self.run_program([program, "--help"])
            self.assertEqual((result.returncode, result.stderr), (0, ""), program)
            self.assertIn("Usage:", result.stdout, program)

    def test_a_bad_argument_is_one_line_and_status_2(self):
        for program, cases in REFUSED.items():
            for arguments in cases:
                command = [program, *arguments]
                result = self.run_program(command)
                self.assertEqual((result.returncode, result.stdout), (2, ""), command)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(program[2:] + ": "), result.stderr)


if __name__ == "__main__":
    unittest.main()
