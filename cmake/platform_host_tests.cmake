# The real-window test: a window under a virtual X display takes clicks, keys and a resize from xdotool.
# Registered only where Xvfb and xdotool are installed; include this after kelvand_tests is defined.
find_program(KELVAND_XVFB_RUN xvfb-run)
find_program(KELVAND_XDOTOOL xdotool)
if(KELVAND_XVFB_RUN AND KELVAND_XDOTOOL)
    add_test(NAME host_real_window
        COMMAND ${KELVAND_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            env -u SDL_VIDEODRIVER KELVAND_REAL_WINDOW=1 $<TARGET_FILE:kelvand_tests>
            --gtest_filter=HostRealWindow.*)
    set_tests_properties(host_real_window PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 60)
endif()
