#pragma once
// The templates of the grade list ("Panel_ItemGrade"), the collection ("Panel_Collection") and its selector
// ("Panel_CollectionSelect").

void RegisterGradeAndCollectionTemplates();
