#ifndef PROJECTINFO_H
#define PROJECTINFO_H

// Project information shown by the studio: author, dates, description.
class ProjectInfo
{
public:
};

#endif // PROJECTINFO_H
