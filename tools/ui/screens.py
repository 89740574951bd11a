"""The game's screen templates, written with the kit."""
from kit import *  # noqa: F401,F403


def screen_templates():
    return {}
