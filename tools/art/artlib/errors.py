"""The one error type of the art build; its message is the single line the build prints."""


class ArtError(Exception):
    pass
