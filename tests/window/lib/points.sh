# shellcheck shell=bash
# shellcheck disable=SC2034  # the names are used by the scripts that source this file
# Where the window tests click and look, by name, screen by screen, in the game's 1024x768
# picture: a point is "X Y" (click $menu_load, is_gold $menu_quit_rim), a box is "WxH+X+Y", a row
# or column of equal places is its first place and its step. A change of layout is an edit here.
# Sourced by window_test_lib.sh.

# --- Where the pointer rests between clicks, clear of buttons and hover texts: the diary sheet
# on a page, open sky in the evening and the menus; the top of the screen; a little lower.
rest_sheet="200 500"
rest_top="500 60"
rest_high="500 100"
rest_left="200 100"
rest_corner="1010 10"

# --- The main menu: the strip of round buttons along the bottom, and the gold rims of three.
menu_tutorial="44 735"
menu_new_game="154 735"
menu_save="264 735"
menu_load="374 735"
menu_options="484 735"
menu_resume="594 735"
menu_credits="880 735"
menu_quit="980 735"
menu_tutorial_rim="44 705"
menu_options_rim="484 705"
menu_quit_rim="980 705"
menu_new_game_face="470 704"
# The strip's brown top border where it comes to rest; it slides up 200 pixels over a second of the
# clock, and the rims are gold a few pixels short of their place.
menu_strip_top="600 647"

# --- A question in the middle of the screen (quit, leave the game): its buttons, and the OK
# button's gold.
question_ok="597 442"
question_cancel="427 442"
question_ok_rim="560 442"

# --- The menus' back button, bottom right (options, currency, credits, save, load).
menus_back="990 735"

# --- The options: the music volume's strip (its knob's tick at the left end), the autosave and
# music check boxes, the currency button; the cream panel.
options_panel="512 140"
options_volume_knob="600 312"
options_volume_middle="500 312"
options_volume_left="380 312"
options_volume_left_tick="404 316"
options_autosave="530 436"
options_music="300 486"
options_currency="512 566"
currency_pound="512 384"

# --- The save and load menus: the save menu's black name box and its Save button, the load menu's
# cream panel where the save menu has the box; the rows of saves (the first at y 246, 67 apart),
# each with its bin at the left.
save_name_box="420x40+302+193"
save_box_corner="330 213"
save_panel="512 300"
save_button="512 246"
load_panel="512 230"
load_top="512 80"
load_rows="512 246 67"
load_bin_x=287
load_list_box="400x400+312+214"
load_list_middle="512 400"
load_notice_box="480x70+272+139"

# --- The new-game screen: the name fields' text strips, the builder's coat row and its next
# arrow, the colour map (six segments 33 wide from x 670, pure colours at y 588), Start; the
# figure.
new_game_forename="196 126"
new_game_surname="196 359"
new_game_town="196 592"
new_game_coat_row="778 283"
new_game_row_next="875 283"
new_game_map="670 588 33"
new_game_map_red="672 588"
new_game_start="980 735"
new_game_figure_box="256x520+364+110"

# --- The intro page: its diary sheet, its Start.
intro_sheet="300 450"
intro_start="990 735"

# --- A diary page of the day: the sheet, its title, its written body (the morning's message and
# plan, above "Change how you travel"), the big button at the bottom right (its dark
# face); the morning's "Change how you travel", and the commute chooser over the page (its gold
# choose button, the next arrow, the line that names the way).
page_sheet="300 560"
page_title_box="360x40+125+195"
page_body_box="345x175+125+255"
page_button="980 735"
page_button_face="1000 735"
page_change_commute="275 452"
commute_choose="512 487"
commute_choose_rim="300 487"
commute_next="740 322"
commute_way_box="540x40+232+290"

# --- The in-game screen: the control panel's buttons along the bottom (evening class, solo,
# social, job, leave, end day), the evening-class button's rim (gold in the evening), the end-of-
# day arrow's gold; the figure; the cash; the skills panel at the bottom left.
panel_class="618 737"
panel_solo="692 737"
panel_social="766 737"
panel_job="840 737"
panel_leave="914 737"
panel_end_day="988 737"
panel_class_rim="618 708"
panel_end_day_arrow="912 735"
game_figure_box="256x560+640+104"
game_cash_box="200x40+360+695"
game_sky_box="40x8+780+0"

# --- The solo chooser at the left: its start button (and its gold) along the foot, the next and
# previous arrows at the top.
solo_start="235 547"
solo_start_rim="95 547"
solo_next="424 262"
solo_previous="45 262"

# --- Hints: the red ring of a hint window's close button (its white cross is 7 to the right).
# The first work day's and most others' (632, 142), one raised above a dialog (632, 52), one a row
# lower (632, 162), the one beside the solo chooser (790, 181), the evening report's (890, 182),
# one beside a dialog at the left (830, 182), the film chooser's above it (830, 62), the school
# picker's and the class list's below their titles (830, 272), a new acquaintance's message
# (683, 315), the calendar's first entry's (710, 162).
hint_ring="632 142"
hint_raised_ring="632 52"
hint_lower_ring="632 162"
hint_solo_ring="790 181"
hint_report_ring="890 182"
hint_beside_ring="830 182"
hint_above_ring="830 62"
hint_picker_ring="830 272"
hint_chooser_ring="790 182"
hint_message_ring="683 315"
hint_calendar_ring="710 162"

# --- The phone: its screen in the top right corner; the inbox's title bar when risen, a place of
# its pale list right of the rows and above the skills panel, and its rows (the first at y 305, 32
# apart).
phone_screen="971 58"
inbox_title="200 270"
inbox_list="274 450"
inbox_rows="150 305 32"

# --- The friend column round the figure (evening_out_lib.sh): N friends from 35N - 25 above the
# figure's height (y 384), 70 apart, curving right the further they are from that height
# (x = 538 + sqrt(460^2 + dy^2) - 460): x, height, step, radius, the first friend's drop.
friend_column="538 384 70 460 25"

# --- The social chooser at the left: Socialise along its foot, its arrow button at the top right;
# where a friend dragged from the column is let go.
social_go="170 557"
social_next="294 252"
social_drop_way="250 300"
social_drop="170 330"

# --- The evening's report: its continue button, the guests' faces down the left (at x 52, the
# first of N at y 340 - 36N, 76 apart), the fortune cookie by the Chinese restaurant's report.
report_faces="52 340 36 76"
report_continue="980 735"
report_continue_face="960 720"

# --- The yearly review and the end-of-game page: the cake's iced side, the continue button, the
# end's "Main menu" and "Play on" (and their gold).
review_cake="300 215"
review_continue="980 735"
end_main_menu="170 621"
end_play_on="530 621"
end_main_menu_rim="100 621"
end_play_on_rim="460 621"

# --- The dentist's window, 400 x 300 in the middle: two points of its chart's light grey (clear of
# the grid lines, in case the trace crosses one), its close button at the top right (and the red
# of its left half), its middle.
dentist_chart="407 389"
dentist_chart_other="607 449"
dentist_close="681 265"
dentist_close_red="670 265"
dentist_middle="512 450"

# --- The film chooser, 750 x 340 in the middle: the review's five stars along the panel's bottom,
# the popcorn tick and the tub, the next arrow, Watch.
film_box="750x340+137+214"
film_stars_y=424
film_stars_x="432 472 512 552 592"
film_popcorn="395 471"
film_tub_box="116x200+739+329"
film_next="841 297"
film_watch="553 512"

# --- A dialog of an evening alone, in the middle: the crossword's close button (and the red of its
# left half) and the boxes of its answer; a project's (the theory's, the story's) close button.
crossword_close="691 237"
crossword_close_red="682 237"
crossword_answer_box="300x40+362+405"
project_close="711 235"
project_close_red="702 235"

# --- The fruit machine, 430 x 360 in the middle: its buttons along the bottom of the client area
# (stop, higher, lower, spin, 80 wide and 90 apart).
fruit_box="430x360+297+204"
fruit_display_box="430x240+297+204"
fruit_stop="377 504"
fruit_higher="467 504"
fruit_lower="557 504"
fruit_spin="647 504"

# --- The shop: the department labels down its left (on their lettering), the offers' buy buttons
# (the first at y 247, 110 apart, four a page).
shop_general="143 290"
shop_pets="137 400"
shop_books="179 586"
shop_buy="850 247 110"

# --- The assets panel along the top: its icons, the first at x 475, 50 apart.
assets_icons="475 35 50"

# --- A pet beside the figure (its coat left of the feet); the pet's window: Rename; the name
# dialog in the middle: Done (and its gold), the name's field.
pet_coat="680 580"
pet_rename="562 511"
pet_rename_rim="475 511"
pet_name_done="512 422"
pet_name_done_rim="360 422"
pet_name_box="360x70+332+335"

# --- A message in the middle of the screen (after a walk, a lesson's new acquaintance).
message_box="300x120+362+324"

# --- The video game's window, 700 x 500 in the middle: its close button at the top right (and the
# red left of it), its sky (the play area, 182,192 to 842,614) at two points near its foot, a point
# in the sky to start, and where the crosshair is aimed and fired.
video_close="831 165"
video_close_red="820 165"
video_sky_left="200 560"
video_sky_right="830 560"
video_start="512 420"
video_aim="600 320"
video_volleys="300 300 700 260 512 330 420 380 640 300 260 400 760 360 512 280"

# --- The web screen's first website (the left column's top row); the television's remote, risen
# from the bottom: its channels' column (the first row at y 244, 370/7 apart).
web_first_site="337 235"
tv_channels_x=256
tv_channel_step="370 / 7"
tv_channels_box="320x380+100+210"
tv_remote_foot="256 740"
tv_first_channel_y=244

# --- The bowling team's invitation, 520 x 300 in the middle: "Join the team" at its lower right
# (and its gold).
team_join="637 492"
team_join_rim="700 492"

# --- The skills panel at the bottom left (375 x 246): a point of its rows where the town would
# show, its expand button folded and expanded, and a point of the third column it widens to.
skills_rows="100 700"
skills_expand="350 547"
skills_fold="520 547"
skills_third_column="450 600"

# --- The evening's report: the guests' faces down the left (see guest_face), the fortune cookie by
# the Chinese restaurant's report.
report_fortune="412 736"

# --- The restaurant chooser, 500 x 320 in the middle: the arrows at its top corners, the book
# button along its foot; the waiter's note's OK; the menu: the first drink (top left), a main course
# (the left column at y 400), the order button.
restaurant_next="716 307"
restaurant_previous="307 307"
restaurant_book="512 502"
waiter_ok="512 467"
waiter_ok_rim="380 467"
restaurant_drink="200 150"
restaurant_main="200 400"
restaurant_order="980 735"

# --- A message opened from the phone, in the middle: a special event's ticket (Attend, and its
# gold), a friend's invitation (Accept), the job offer's Accept, a friend's job: its close button
# and Accept.
ticket_attend="662 502"
invitation_accept="712 512"
job_offer_accept="627 492"
job_offer_accept_rim="585 492"
job_unlock_close="726 275"
job_unlock_accept="642 482"
job_unlock_accept_rim="600 482"

# --- The career window and the job search at the left edge: the search button, the industries'
# icons (four a row, 90 apart, the first at 75, 313), the browser's next button, its back button,
# Apply; the career and search windows' hints sit beside them.
career_search="222 569"
career_search_rim="140 569"
job_industries="75 313 90"
job_browser_next="404 604"
job_browser_back="31 150"
job_browser_rest="225 400"
job_apply="225 608"

# --- The evening classes: the school picker's adult school, the class list's Enrol; the notes that
# remind of a lesson stand along the top (the first at x 188, the second at 310; their yellow at
# y 200), the lesson's report: its continue button, and the diploma's (each button's gold looked at
# clear of its label, whose letters may cover the middle: below it, and left of it).
school_adult="625 472"
class_enrol="662 594"
class_back="243 147"
class_list_rest="500 320"
class_notes_y=200
class_note_first_x=188
class_note_second_x=310
class_report_continue="620 497"
class_report_continue_rim="620 505"
class_diploma_continue="512 539"
class_diploma_continue_rim="450 539"

# --- The book's details: Read (its gold); the gift's dialog: Take it back (its gold).
book_read_rim="470 462"
gift_take_back_rim="300 467"

# --- A romance's offer in the middle: its two gold buttons (no, yes); the heart above the partner's
# contact icon.
romance_no="400 442"
romance_yes="625 442"
romance_no_rim="310 442"
romance_yes_rim="535 442"
romance_heart="508 307"

# --- The tutorial's window in the middle (450 wide, its right edge at x 737): a point of its paper,
# and the column of its Next button (x 577..717; its height follows the text).
tutorial_window="295 250"
tutorial_next_x=647

# --- Boxes the scripts watch for a change or for stillness.
whole_screen="1024x768+0+0"
above_panel_box="1024x600+0+0"
# A diary sheet's writing (the intro's, a page's), inside the sheet's edge (rain and snow fall
# beside it); the new-game screen's name fields.
sheet_text_box="380x495+100+150"
new_game_names_box="400x560+0+100"
# The evening schools' dialog in the middle of the screen.
schools_box="450x300+287+234"
# The class list's Enrol, left of the pointer resting on it (its lit face), and where its tooltip
# comes beside that pointer.
class_enrol_lit_box="110x14+570+587"
class_enrol_tip_box="230x25+705+610"
# The romance's summary, its inner panel: the see-through frame round it, and the sky and town above
# and below, show the weather of a later day, which never settles.
romance_summary_box="500x180+262+312"
# The royalty report of two cheques, its inner panel: the sky and the town round it (snow, flies,
# the helicopter) never settle, and its see-through frame shows them.
royalty_report_box="370x100+325+352"
crossword_box="420x355+302+205"
# The job search over the career window, at the left edge.
job_search_box="420x368+0+200"
# The risen inbox at the bottom left.
inbox_box="400x400+0+300"
# The solo chooser at the left.
solo_box="460x420+0+200"
# The town's left half, where a dirty home's stains and paw prints show.
town_left_box="500x300+0+100"
# The restaurant menu's drinks (top left) and main courses (below them).
restaurant_drinks_box="400x250+0+50"
restaurant_mains_box="400x300+0+300"
# Where tooltips come: the end-of-game page's main-menu button's, above the button; the review's
# continue button's, to its left; the fortune cookie's, above the cookie.
end_main_menu_tip_box="400x200+100+500"
review_continue_tip_box="500x250+500+480"
report_fortune_tip_box="500x200+262+536"
# The tutorial window's column where its Next button is looked for.
tutorial_next_column="1x490+600+150"
# The books' dialogs, each in the middle: the book's details, the reading, the magazine, the gift.
book_box="460x240+282+264"
reading_box="480x330+272+219"
magazine_box="480x220+272+274"
gift_box="550x250+237+259"
# The person window's parts, from its top left: the box looked at, its interests tab, a resting
# place below it, a point of its face for the right click that closes it.
# The window opens at the mouse, its top left no further right or down than 654, 508.
person_window_limit="654 508"
person_box_offset="85 50 200 200"
person_interests_offset="230 46"
person_rest_offset="330 240"
person_close_offset="185 150"
# The acquaintances' column beside the friends.
acquaintance_column="64x620+353+80"

# --- More resting places: low at the left (below the dialogs in the middle), the options' middle
# right, the top of the new-game screen.
rest_low="200 700"
rest_options="700 300"
rest_new_game="300 30"
# The open sky of the intro and of a day's page, right of the diary sheet and above the figure and
# the feelings panel; the top strip of that panel; the tops of the new-game screen's name fields
# and builder panel (where a dirty home's stains lie on a panel), above the names and the figure.
page_sky_box="400x120+600+0"
page_panel_box="170x12+840+176"
new_game_panel_box="880x14+34+76"
